// The offers model's saved record as the slot's key-value table holds it: either it reads (dates in the
// round-trip form) or the reader throws; what reads is written back and reads again to the same text.
#include "Architecture/Providers/State/DataType.h"
#include "Architecture/Providers/State/JsonRecordText.h"
#include "Fuzz.h"
#include "Game/Offers/MVC/Models/Data/OffersData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Architecture::State::Providers;
    const std::string text = Fuzz::Text(data, size);
    const DataType& type = DataType::Of<Scripts::Offers::MVC::Models::Data::OffersData>();
    try {
        if (auto record = RecordFromJson(text, type)) {
            const std::string written = RecordToJson(type, record.get());
            auto again = RecordFromJson(written, type);
            Fuzz::Expect(again != nullptr, "a written offers record does not read back");
            Fuzz::Expect(RecordToJson(type, again.get()) == written, "a written offers record changes on rereading");
        }
    } catch (const std::runtime_error&) {
    }
    return 0;
}
