// Content bundle descriptions ("bundle.json") and the manifest of all bundles.
#include "Fuzz.h"
#include "engine/bundles/BundleManifest.h"
#include "engine/bundles/ContentBundle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = Fuzz::Text(data, size);
    std::string error;
    if (!Engine::ContentBundle::Parse(text, "file:///fuzz/bundle/", &error))
        Fuzz::Expect(!error.empty(), "a bundle refused without a reason");
    // Both parsers report through the same string, so a reason left by the bundle parser would
    // satisfy the manifest check even if the manifest parser gave none.
    error.clear();
    if (!Engine::BundleManifest::Parse(text, &error))
        Fuzz::Expect(!error.empty(), "a manifest refused without a reason");
    return 0;
}
