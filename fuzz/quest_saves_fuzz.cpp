// The stored quest state ("QUEST_OBSERVER") and the stored event recorder ("EAGGR"): any text reads
// or is refused; what reads is written back and reads again the same.
#include "Fuzz.h"
#include "Systems/QuestSystem/Observers/SaveObs/EventAggregatorSnapshot.h"
#include "Systems/QuestSystem/Observers/SaveObs/QuestSnapshot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Systems::QuestSystem::Observers::SaveObs;
    const std::string text = Fuzz::Text(data, size);
    std::string error;
    if (auto quests = QuestSnapshot::Parse(text, error)) {
        const std::string written = quests->GetData();
        auto again = QuestSnapshot::Parse(written, error);
        Fuzz::Expect(again.has_value(), "a written quest snapshot does not read back");
        if (again) Fuzz::Expect(again->GetData() == written, "a quest snapshot reads back changed");
    }
    if (auto events = EventAggregatorSnapshot::Parse(text, error)) {
        auto again = EventAggregatorSnapshot::Parse(events->GetData(), error);
        Fuzz::Expect(again && again->RecievedEvents == events->RecievedEvents,
                     "a recorder snapshot does not read back the same");
    }
    return 0;
}
