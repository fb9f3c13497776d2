/*
 * Lets the base class build the property, then switches it off when its declaring class or its
 * value class is in the matching set.
 */
#include "CommonCode/Packages/SQLiteDatabase/IgnoreTypesContractResolver.h"

Engine::JsonProperty IgnoreTypesContractResolver::CreateProperty(const Engine::FieldInfo& member) const {
    Engine::JsonProperty property = JsonContractResolver::CreateProperty(member);
    if (_ignores.count(property.DeclaringType) || _ignoreProperties.count(property.PropertyType)) {
        property.Ignored = true;
        property.ShouldSerialize = [](const void*) { return false; };
    }
    return property;
}
