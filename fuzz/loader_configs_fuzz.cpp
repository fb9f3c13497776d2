// The login and bundle configurations ("LoginConfig.txt", "BundlesConfig.txt"), as downloaded or read
// from their local copies; what reads is written back and reads again.
#include "AssetsManagement/BundlesConfig.h"
#include "AssetsManagement/LoginData.h"
#include "Fuzz.h"
#include "engine/serialization/JsonUtility.h"

namespace {
template <class Config>
void RoundTrip(const std::string& text) {
    auto read = Engine::JsonUtility::FromJson<Config>(text);
    if (!read) return;
    Fuzz::Expect(Engine::JsonUtility::FromJson<Config>(Engine::JsonUtility::ToJson(read.Value())).Ok(),
                 "a local copy does not read back");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = Fuzz::Text(data, size);
    RoundTrip<Patterns::Loaders::LoginData>(text);
    RoundTrip<Patterns::Loaders::BundlesConfig>(text);
    return 0;
}
