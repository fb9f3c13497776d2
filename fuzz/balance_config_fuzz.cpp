// "BalanceConfig.txt", as downloaded or read from its local copy: what reads is written back (the
// local copy) and reads again as the same configuration.
#include "AssetsManagement/BalanceConfig.h"
#include "Fuzz.h"
#include "engine/serialization/JsonUtility.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Patterns::Loaders::BalanceConfig;
    auto read = Engine::JsonUtility::FromJson<BalanceConfig>(Fuzz::Text(data, size));
    if (!read) return 0;
    auto again = Engine::JsonUtility::FromJson<BalanceConfig>(Engine::JsonUtility::ToJson(read.Value()));
    Fuzz::Expect(again.Ok(), "the local copy does not read back");
    Fuzz::Expect(
        again.Value().version == read.Value().version && again.Value().BalanceFiles == read.Value().BalanceFiles,
        "the local copy changed the configuration");
    return 0;
}
