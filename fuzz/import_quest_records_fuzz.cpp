// The imported quest module's stored records ("Game.Import.Quests.QuestManagerState" and
// "_Game.NewScripts.CoreLogic.Tasks.TaskStateData"), read as the slot driver reads them: any text
// reads or is refused; what reads is written back and reads again to the same text.
#include <stdexcept>

#include "Architecture/Providers/State/JsonRecordText.h"
#include "Fuzz.h"
#include "Game/Import/Quests/QuestManagerState.h"
#include "Game/NewScripts/CoreLogic/Tasks/TaskStateData.h"

namespace {

template <class T>
void RoundTrip(const std::string& text, const char* what) {
    using Architecture::State::Providers::DataType;
    using Architecture::State::Providers::RecordFromJson;
    using Architecture::State::Providers::RecordToJson;
    const DataType& type = DataType::Of<T>();
    std::shared_ptr<void> read;
    try {
        read = RecordFromJson(text, type);
    } catch (const std::runtime_error&) {
        return;  // refused: the module sets it aside
    }
    if (!read) return;
    const std::string written = RecordToJson(type, read.get());
    Fuzz::Expect(!written.empty(), what);
    std::shared_ptr<void> again;
    try {
        again = RecordFromJson(written, type);
    } catch (const std::runtime_error&) {
        Fuzz::Expect(false, what);
    }
    Fuzz::Expect(again && RecordToJson(type, again.get()) == written, what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = Fuzz::Text(data, size);
    RoundTrip<Game::Import::Quests::QuestManagerState>(text, "a quest manager record does not read back the same");
    RoundTrip<Game::NewScripts::CoreLogic::Tasks::TaskStateData>(text, "a task record does not read back the same");
    return 0;
}
