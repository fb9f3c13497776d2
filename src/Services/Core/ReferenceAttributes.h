#pragma once
// Marker attributes read only by configuration tooling.
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Services::Core {

struct ReferenceServiceAttribute {
    ReferenceServiceAttribute(std::string id, bool excludeSelf) : Id(std::move(id)), ExcludeSelf(excludeSelf) {}
    std::string Id;
    bool ExcludeSelf;
};

struct ReferenceBehaviourAttribute {
    ReferenceBehaviourAttribute(std::string id, std::type_index behaviourType)
        : Id(std::move(id)), BehaviourType(behaviourType) {}
    std::string Id;
    std::type_index BehaviourType;
};

// On a back-end field: the back-end ids the field may hold.
struct ReferenceBehavioursAttribute {
    explicit ReferenceBehavioursAttribute(std::vector<std::string> ids) : Ids(std::move(ids)) {}
    std::vector<std::string> Ids;
};

struct TimeSpanAttribute {};

}  // namespace Services::Core
