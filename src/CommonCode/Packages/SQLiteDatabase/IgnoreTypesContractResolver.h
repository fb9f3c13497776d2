#pragma once
// A contract resolver that leaves members out by exact class: members declared by one of the
// `_ignores` classes, and members whose value is of one of the `_ignoreProperties` classes (the
// class referred to, for an engine object). A class derived from a listed class is not listed: a
// member declared by a game component is written, only those its engine bases declare are not.
#include <initializer_list>
#include <set>
#include <typeindex>

#include "engine/serialization/JsonSerializerSettings.h"

class IgnoreTypesContractResolver : public Engine::JsonContractResolver {
public:
    void IgnoreType(std::initializer_list<std::type_index> types) { _ignores.insert(types); }
    void IgnoreProperties(std::initializer_list<std::type_index> types) { _ignoreProperties.insert(types); }

    Engine::JsonProperty CreateProperty(const Engine::FieldInfo& member) const override;

private:
    std::set<std::type_index> _ignores;
    std::set<std::type_index> _ignoreProperties;
};
