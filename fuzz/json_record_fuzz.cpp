// The JSON serializers of saved state: a record as the save road reads it from the key-value table
// (and the engine utility's form the binary save embeds). What reads is written back and reads again.
#include "Architecture/Providers/State/DataType.h"
#include "Architecture/Providers/State/JsonRecordText.h"
#include "Fuzz.h"
#include "FuzzRecord.h"
#include "engine/serialization/JsonUtility.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Architecture::State::Providers;
    const std::string text = Fuzz::Text(data, size);
    const DataType& type = DataType::Of<Fuzz::Record>();
    try {
        if (auto record = RecordFromJson(text, type)) {
            const std::string written = RecordToJson(type, record.get());
            Fuzz::Expect(RecordFromJson(written, type) != nullptr, "a written record does not read back");
        }
    } catch (const std::runtime_error&) {
    }
    Fuzz::Record overwritten;
    if (Engine::JsonUtility::FromJsonOverwrite(text, overwritten).Ok())
        Fuzz::Expect(Engine::JsonUtility::FromJson<Fuzz::Record>(Engine::JsonUtility::ToJson(overwritten)).Ok(),
                     "a record written by the utility does not read back");
    return 0;
}
