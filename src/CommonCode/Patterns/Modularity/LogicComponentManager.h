#pragma once
// The generic module host: module type T, owner type E. Listing a module binds it to the host.
//
// - `Initialize(owner)`: an E binds; an owner that exists but is not an E logs the warning
//   "Initialized With " + its class name + " But Expected " + E's class name; none does nothing.
// - `AddModule(m)`: listed once (a second add adds no entry), then, unless m is the host itself,
//   `m->Initialize(host)`, on every call.
// - `RemoveModule(m)`: unlisted, then, unless m is the host itself or no longer exists,
//   `m->Initialize(none)` (which leaves a `MonoModule`'s owner in place).
// - `Get<M>()`: the first listed module that is an M, by position.
// - `Create<M>()`, `Find<M>()`: as the base's, then bound to the host; not listed.
// - `Destroy<M>()`: the listed M leaves through the virtual `RemoveModule` and is destroyed.
#include <string>

#include "CommonCode/Patterns/Modularity/ModuleBinding.h"
#include "CommonCode/Patterns/Modularity/SimpleBehaviourListModule.h"

namespace Patterns::Modularity {

template <class T, class E>
class LogicComponentManager : public SimpleBehaviourListModule<T, E> {
public:
    void Initialize(Engine::Component* owner) override {
        if (!Engine::Exists(owner)) return;
        if (dynamic_cast<E*>(owner)) {
            SerializableMonoModule::Initialize(owner);
            return;
        }
        Engine::Debug::LogWarning(
            "Initialized With " + owner->Type().name + " But Expected " + Engine::detail::TypeDisplayName(typeid(E)),
            this);
    }

    void AddModule(T* module) override {
        MonoListModule<T>::AddModule(module);
        ModuleBinding::Bind(module, this);
    }
    void RemoveModule(T* module) override {
        MonoListModule<T>::RemoveModule(module);
        ModuleBinding::Unbind(module, this);
    }

protected:
    Engine::Component* CreateModule(const ModuleType& type) override {
        return ModuleBinding::BindFound<T>(SimpleBehaviourListModule<T, E>::CreateModule(type), this);
    }
    Engine::Component* FindModule(const ModuleType& type) override {
        return ModuleBinding::BindFound<T>(SimpleBehaviourListModule<T, E>::FindModule(type), this);
    }
    void DestroyModule(const ModuleType& type) override {
        T* module = this->FirstOf(type);
        if (!module) return;
        this->RemoveModule(module);
        Engine::Runtime::Current().Destroy(module);
    }
};

}  // namespace Patterns::Modularity
