#pragma once
// A plain-object module (not a scene component) with a fixed owner T, given to the constructor: the
// armour modules (owner: the armour design record) and the simple block module (owner: the damage
// receiver). An owner that is an engine object is held by `Engine::Ref`, any other by `std::weak_ptr`,
// so a gone owner reads as none.
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Patterns::Modularity {

template <class T>
class Module {
public:
    using Owner = std::conditional_t<std::is_base_of_v<Engine::Object, T>, Engine::Ref<T>, std::weak_ptr<T>>;

    virtual ~Module() = default;

    virtual T* Entity() const {
        if constexpr (std::is_base_of_v<Engine::Object, T>) {
            return _entity.Get();
        } else {
            return _entity.lock().get();
        }
    }

protected:
    explicit Module(Owner entity) : _entity(std::move(entity)) {}

    const Owner _entity;
};

}  // namespace Patterns::Modularity
