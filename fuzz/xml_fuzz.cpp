// The XML serializer, over the documents the game reads: the localization key lists, a storage
// service's error document, and a record of every member kind. What reads is written back and
// reads again.
#include <optional>
#include <vector>

#include "AssetsManagement/BundlesConfig.h"
#include "Fuzz.h"
#include "FuzzRecord.h"
#include "Systems/Localization/LocalizationLogUnit.h"
#include "engine/serialization/XmlSerializer.h"

namespace {
template <class V>
void RoundTrip(const std::string& text) {
    auto read = Engine::XmlSerializer::Deserialize<V>(text);
    if (!read) return;
    const std::string written = Engine::XmlSerializer::Serialize(read.Value());
    Fuzz::Expect(Engine::XmlSerializer::Deserialize<V>(written).Ok(), "a written document does not read back");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = Fuzz::Text(data, size);
    RoundTrip<std::vector<Systems::Localization::LocalizationLogUnit>>(text);
    RoundTrip<Patterns::Loaders::AmazonError>(text);
    RoundTrip<Fuzz::Record>(text);
    return 0;
}
