/*
 * Names the value kinds and moves a member's value to and from text. GetText and SetText reach the
 * value through the virtual Read and Write, so fields and properties take the same path, and
 * ValueText does the conversion by the member's ValueType.
 */
#include "engine/types/FieldInfo.h"

#include <charconv>
#include <limits>

#include "engine/types/TypeRegistry.h"
#include "engine/types/ValueText.h"

namespace Engine {

const char* ValueKindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::Bool: return "bool";
        case ValueKind::Int32: return "int32";
        case ValueKind::Int64: return "int64";
        case ValueKind::Float: return "float";
        case ValueKind::Double: return "double";
        case ValueKind::Text: return "text";
        case ValueKind::Enum: return "enum";
        case ValueKind::DateTime: return "date-time";
        case ValueKind::Vector2: return "Vector2";
        case ValueKind::Vector3: return "Vector3";
        case ValueKind::Quaternion: return "Quaternion";
        case ValueKind::Record: return "record";
        case ValueKind::List: return "list";
        case ValueKind::Optional: return "optional";
        case ValueKind::EngineObject: return "engine object";
        case ValueKind::Map: return "map";
        case ValueKind::Set: return "set";
        case ValueKind::Any: return "untyped value";
    }
    return "?";
}

std::optional<std::string> FieldInfo::GetText(const void* object) const {
    std::optional<std::string> out;
    // Read calls the lambda before it returns, so `out` is filled by then; for a property the
    // pointer is valid only during that call.
    Read(object, [&](const void* v) { out = ValueText::Format(Type(), v); });
    return out;
}

bool FieldInfo::SetText(void* object, std::string_view text, std::string* error) const {
    // Checked first because Write on a read-only property returns without calling the lambda,
    // which would leave `why` empty.
    if (!CanWrite()) {
        if (error) *error = "Member " + Name() + " has no setter";
        return false;
    }
    bool ok = false;
    std::string why;
    Write(object, [&](void* v) { ok = ValueText::Parse(Type(), v, text, &why); });
    // The message gets the member's name in front; on success `error` is left untouched.
    if (!ok && error) *error = "Member " + Name() + ": " + why;
    return ok;
}

}  // namespace Engine
