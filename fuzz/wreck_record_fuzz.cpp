// A wreck generator's slot record (the JSON of a SerialArray under HandlerId + "WRECK"): what reads is
// written back and reads again with the same wrecks and loot ids.
#include "Fuzz.h"
#include "Game/Core/SaveSystems/Obsolete/SerialArray.h"
#include "engine/serialization/JsonUtility.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Patterns::SaveSystems::Obsolete::SerialArray;
    auto read = Engine::JsonUtility::FromJson<SerialArray>(Fuzz::Text(data, size));
    if (!read) return 0;
    auto again = Engine::JsonUtility::FromJson<SerialArray>(Engine::JsonUtility::ToJson(read.Value()));
    Fuzz::Expect(again.Ok(), "a written wreck record does not read back");
    const auto& before = read.Value().SerialObjects;
    const auto& after = again.Value().SerialObjects;
    Fuzz::Expect(before.size() == after.size(), "the written record lost or added wrecks");
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
        Fuzz::Expect(before[i].ObjectName() == after[i].ObjectName(), "a wreck's template name changed");
        Fuzz::Expect(before[i].getExtendedInfo() == after[i].getExtendedInfo(), "a wreck's loot id changed");
    }
    return 0;
}
