// The hint file ("helperConfig.xml", user-writable) and the stored hint progress
// ("helperLocalProgress"): any text reads or is refused; what reads is written back and reads again
// to the same rows.
#include <vector>

#include "Fuzz.h"
#include "Systems/HelperSystem/Data/HelperMessageData.h"
#include "Systems/HelperSystem/Data/MessageType.h"
#include "engine/serialization/XmlSerializer.h"

namespace {
template <class V>
void RoundTrip(const std::string& text) {
    auto read = Engine::XmlSerializer::Deserialize<V>(text);
    if (!read) return;
    const std::string written = Engine::XmlSerializer::Serialize(read.Value());
    auto again = Engine::XmlSerializer::Deserialize<V>(written);
    Fuzz::Expect(again.Ok(), "a written list does not read back");
    Fuzz::Expect(Engine::XmlSerializer::Serialize(again.Value()) == written, "a list reads back changed");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = Fuzz::Text(data, size);
    RoundTrip<std::vector<HelperSystem::Data::HelperMessageData>>(text);
    RoundTrip<std::vector<HelperSystem::Data::MessageType>>(text);
    return 0;
}
