#pragma once
// Converts between described values (ValueType + pointer) and JSON documents, in the two flavours
// of the engine: the engine JSON utility and the full serializer. Used by JsonUtility and
// JsonSerializer; no exception leaves it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/serialization/JsonSerializerSettings.h"
#include "engine/serialization/ParseResult.h"
#include "engine/types/TypeRegistry.h"

namespace Engine::detail {

enum class JsonFlavour { Utility, Full };

// How one walk reads and writes: the flavour, and the settings of the full serializer (none: engine
// objects are left out, every member as registered).
struct JsonContext {
    JsonFlavour flavour;
    const JsonSerializerSettings* settings = nullptr;
};

// A member the walk reads and writes, with the resolver's write test (empty: always).
struct JsonMember {
    const FieldInfo* field;
    std::function<bool(const void* owner)> shouldSerialize;
};

using Json = nlohmann::ordered_json;

// Deepest nesting of records and lists the codec walks.
inline constexpr int kMaxJsonDepth = 64;

// Parses text; on failure answers the parser's message ("JSON parse error: ...").
ParseStatus ParseJson(std::string_view text, Json& out);
// Compact text (or indented by `indent` spaces a level); invalid UTF-8 in texts is replaced rather
// than thrown.
std::string DumpJson(const Json& doc, int indent = -1);

// Members the walk reads and writes, in the flavour's order.
std::vector<JsonMember> JsonMembers(const TypeInfo& type, const JsonContext& context);

// A converter's "write nothing" comes back as a discarded value, which a record leaves out.
ParseStatus WriteJson(Json& out, const ValueType& type, const void* value, const JsonContext& context, int depth = 0);
ParseStatus ReadJson(const Json& in, const ValueType& type, void* value, const JsonContext& context, int depth = 0);

}  // namespace Engine::detail
