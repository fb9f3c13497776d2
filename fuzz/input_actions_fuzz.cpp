// Input action assets: a definition builds an asset or throws the reader's own InputDefinitionError.
#include "Fuzz.h"
#include "engine/input/InputActionAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        Fuzz::Expect(Engine::InputActionAsset::FromJson(Fuzz::Text(data, size)) != nullptr, "no asset and no error");
    } catch (const Engine::InputDefinitionError&) {
    }
    return 0;
}
