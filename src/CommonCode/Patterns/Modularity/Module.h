#pragma once
// A plain-object module (not a scene component) with a fixed owner T, given to the constructor: the
// armour modules (owner: the armour design record) and the simple block module (owner: the damage
// receiver). An owner that is an engine object is held by `Engine::Ref`, any other by `std::weak_ptr`,
// so a gone owner reads as none.
#include "CommonCode/Patterns/Modularity/OwnerHandle.h"

namespace Patterns::Modularity {

template <class T>
class Module {
public:
    using Owner = OwnerHandle<T>;

    virtual ~Module() = default;

    virtual T* Entity() const { return OwnerOf(_entity); }

protected:
    explicit Module(Owner entity) : _entity(std::move(entity)) {}

    const Owner _entity;
};

}  // namespace Patterns::Modularity
