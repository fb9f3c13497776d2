#pragma once
// `Create<M>()`, `Find<M>()` and `Destroy<M>()` of the module hosts and managed lists. Member templates
// cannot be virtual, so each hands `ModuleTypeOf<M>()` to a virtual step (`CreateModule`, `FindModule`,
// `DestroyModule`) that the host or list defines. M is T or derived from it.
#include <type_traits>

#include "CommonCode/Patterns/Modularity/ModuleType.h"

namespace Patterns::Modularity {

template <class T>
class ModuleLookups {
public:
    virtual ~ModuleLookups() = default;

    template <class M>
    M* Create() {
        static_assert(std::is_base_of_v<T, M>, "created modules are of the list's module type");
        return dynamic_cast<M*>(CreateModule(ModuleTypeOf<M>()));
    }
    template <class M>
    M* Find() {
        static_assert(std::is_base_of_v<T, M>, "found modules are of the list's module type");
        return dynamic_cast<M*>(FindModule(ModuleTypeOf<M>()));
    }
    template <class M>
    void Destroy() {
        static_assert(std::is_base_of_v<T, M>, "destroyed modules are of the list's module type");
        DestroyModule(ModuleTypeOf<M>());
    }

protected:
    virtual Engine::Component* CreateModule(const ModuleType& type) = 0;
    virtual Engine::Component* FindModule(const ModuleType& type) = 0;
    virtual void DestroyModule(const ModuleType& type) = 0;
};

}  // namespace Patterns::Modularity
