/*
 * Lets only records, vectors and quaternions through to the codec, in the Utility flavour and
 * without settings, so no converter or resolver takes part.
 */
#include "engine/serialization/JsonUtility.h"

#include "engine/log/Debug.h"
#include "engine/serialization/JsonValueCodec.h"

namespace Engine {

namespace {
// Records, and the engine's vectors and rotations, which are records of their components.
bool IsRecordLike(const ValueType& type) {
    return type.kind == ValueKind::Record || type.kind == ValueKind::Vector2 || type.kind == ValueKind::Vector3 ||
           type.kind == ValueKind::Quaternion;
}
}  // namespace

std::string JsonUtility::ToJson(const ValueType& type, const void* record) {
    if (!IsRecordLike(type)) {
        Debug::LogError(std::string("JsonUtility: only records can be written, not a ") + ValueKindName(type.kind));
        return {};
    }
    detail::Json doc;
    auto st = detail::WriteJson(doc, type, record, {detail::JsonFlavour::Utility});
    if (!st) {
        Debug::LogError(st.Error());
        return {};
    }
    return detail::DumpJson(doc);
}

ParseStatus JsonUtility::FromJsonOverwrite(std::string_view text, const ValueType& type, void* record) {
    if (!IsRecordLike(type))
        return ParseStatus::Failure(std::string("JsonUtility: only records can be read, not a ") +
                                    ValueKindName(type.kind));
    detail::Json doc;
    // Parsing comes first, so malformed text leaves the record untouched; a failure inside
    // ReadJson may not.
    if (auto st = detail::ParseJson(text, doc); !st) return st;
    // The codec takes a null for a record as success and changes nothing; this check makes a
    // top-level null an error, like an array or a number.
    if (!doc.is_object())
        return ParseStatus::Failure(std::string("JSON: expected an object, found ") + doc.type_name());
    return detail::ReadJson(doc, type, record, {detail::JsonFlavour::Utility});
}

}  // namespace Engine
