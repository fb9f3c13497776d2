/*
 * Describes a registered member without ignoring it or attaching a write condition, so a derived
 * resolver can start from this result.
 */
#include "engine/serialization/JsonSerializerSettings.h"

namespace Engine {

JsonProperty JsonContractResolver::CreateProperty(const FieldInfo& member) const {
    JsonProperty p;
    p.Member = &member;
    p.DeclaringType = member.Owner();
    const ValueType& t = member.Type();
    p.PropertyType = t.kind == ValueKind::EngineObject && t.objectType ? std::type_index(*t.objectType) : t.type;
    return p;
}

}  // namespace Engine
