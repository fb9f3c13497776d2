#pragma once
// A module list host on a scene object: module type T, owner type E.
//
// - `Entity()`: the owner when it is an E, else none (no lookup).
// - `Initialize(owner)`: an E binds; anything else logs the warning "Wrong Initialize Type " + the
//   owner's text (nothing for none) and keeps the binding.
// - `Create<M>()` / `Create(type)`: the first M on the host's object, else on its active descendants,
//   else a new M added to the host's object. Neither listed nor bound.
// - `Find<M>()`: the first M on the host's object, else on its active descendants, else none. Neither
//   listed nor bound.
// - `Destroy<M>()`: the listed M (`Get<M>()`), when there is one, leaves the list and is destroyed
//   (at the end of the frame, as every destroy).
#include <string>
#include <typeindex>

#include "CommonCode/Patterns/Modularity/MonoListManagerModule.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Modularity {

template <class T, class E>
class SimpleBehaviourListModule : public MonoListManagerModule<T> {
public:
    using MonoListManagerModule<T>::Create;

    E* Entity() { return dynamic_cast<E*>(this->_entity.Get()); }

    void Initialize(Engine::Component* owner) override {
        if (dynamic_cast<E*>(owner)) {
            SerializableMonoModule::Initialize(owner);
            return;
        }
        Engine::Debug::LogWarning("Wrong Initialize Type " + (owner ? owner->ToString() : std::string()), this);
    }

    // The find-child-or-create look-up by run-time class (exact class, through the type registry). An
    // unregistered or non-component class logs an error and gives none.
    Engine::Component* Create(std::type_index type) {
        const Engine::TypeInfo* info = Engine::TypeRegistry::Find(type);
        if (!info || !info->Component()) {
            Engine::Debug::LogError(
                "[" + this->Type().name + "] -> Create: not a registered component class: " + type.name(), this);
            return nullptr;
        }
        return Extensions::TransformExtensions::FindChildOrCreateComponent(this, *info->Component());
    }

protected:
    Engine::Component* CreateModule(const ModuleType& type) override { return type.findChildOrCreate(this); }
    Engine::Component* FindModule(const ModuleType& type) override { return type.findChild(this); }
    void DestroyModule(const ModuleType& type) override {
        T* module = this->FirstOf(type);
        if (!module) return;
        this->_modules.Remove(module);
        Engine::Runtime::Current().Destroy(module);
    }
};

}  // namespace Patterns::Modularity
