#pragma once
// Converts between described values (ValueType + pointer) and JSON documents, in the two flavours
// of the engine: the engine JSON utility and the full serializer. Used by JsonUtility and
// JsonSerializer; no exception leaves it.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/serialization/ParseResult.h"
#include "engine/types/TypeRegistry.h"

namespace Engine::detail {

enum class JsonFlavour { Utility, Full };

using Json = nlohmann::ordered_json;

// Deepest nesting of records and lists the codec walks.
inline constexpr int kMaxJsonDepth = 64;

// Parses text; on failure answers the parser's message ("JSON parse error: ...").
ParseStatus ParseJson(std::string_view text, Json& out);
// Compact text; invalid UTF-8 in texts is replaced rather than thrown.
std::string DumpJson(const Json& doc);

// Fields the flavour reads and writes, in its order.
std::vector<const FieldInfo*> JsonFields(const TypeInfo& type, JsonFlavour flavour);

ParseStatus WriteJson(Json& out, const ValueType& type, const void* value, JsonFlavour flavour, int depth = 0);
ParseStatus ReadJson(const Json& in, const ValueType& type, void* value, JsonFlavour flavour, int depth = 0);

}  // namespace Engine::detail
