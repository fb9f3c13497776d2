#pragma once
// A module class as the hosts' virtual look-ups see it. `Create<M>()`, `Find<M>()` and `Destroy<M>()`
// of a host are templates, which C++ cannot make virtual; they hand `ModuleTypeOf<M>()` to the host's
// virtual steps (`CreateModule`, `FindModule`, `DestroyModule`), which subclasses override.
//
// Every look-up here is is-a: a component of class M or of a class derived from it.
#include <type_traits>

#include "CommonCode/Portable/Extensions/TransformExtensions.h"
#include "engine/core/Component.h"

namespace Patterns::Modularity {

struct ModuleType {
    // True when the component is an M.
    bool (*isA)(const Engine::Component* component);
    // The first M on the root's object, else on its active descendants, else none.
    Engine::Component* (*findChild)(const Engine::Component* root);
    // As findChild, else a new M added to the root's object (a missing root logs and gives none).
    Engine::Component* (*findChildOrCreate)(const Engine::Component* root);
};

template <class M>
const ModuleType& ModuleTypeOf() {
    static_assert(std::is_base_of_v<Engine::Component, M>, "modules are components");
    static const ModuleType type{[](const Engine::Component* c) { return dynamic_cast<const M*>(c) != nullptr; },
                                 [](const Engine::Component* root) -> Engine::Component* {
                                     return Extensions::TransformExtensions::FindChildComponent<M>(root);
                                 },
                                 [](const Engine::Component* root) -> Engine::Component* {
                                     return Extensions::TransformExtensions::FindChildOrCreateComponent<M>(root);
                                 }};
    return type;
}

}  // namespace Patterns::Modularity
