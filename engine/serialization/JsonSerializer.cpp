/*
 * Both directions go through a detail::Json tree: writing fills the tree and then dumps it, while
 * reading parses the whole text before the value is touched.
 */
#include "engine/serialization/JsonSerializer.h"

#include "engine/log/Debug.h"
#include "engine/serialization/JsonValueCodec.h"

namespace Engine {

std::string JsonSerializer::Serialize(const ValueType& type, const void* value,
                                      const JsonSerializerSettings* settings) {
    detail::Json doc;
    auto st = detail::WriteJson(doc, type, value, {detail::JsonFlavour::Full, settings});
    if (!st) {
        Debug::LogError(st.Error());
        return {};
    }
    if (doc.is_discarded()) return {};  // a converter wrote nothing
    // An indent of -1 gives the compact one-line form; 2 puts members and elements on lines of
    // their own.
    return detail::DumpJson(doc, settings && settings->Indented ? 2 : -1);
}

ParseStatus JsonSerializer::Populate(std::string_view text, const ValueType& type, void* value,
                                     const JsonSerializerSettings* settings) {
    detail::Json doc;
    if (auto st = detail::ParseJson(text, doc); !st) return st;
    return detail::ReadJson(doc, type, value, {detail::JsonFlavour::Full, settings});
}

}  // namespace Engine
