#pragma once
// A settings-asset module bound to an owner of type T (held by `Engine::Ref`: a gone owner reads as
// none). `Initialize(owner)` is the module binding: the owner binds when it is a T; an owner of another
// kind, or none, clears the binding.
//
// `Entity()` is not virtual: kinds with a narrower owner bring their own typed `Entity()` that hides
// this one (as the modules of the entity layer do).
#include "CommonCode/Patterns/Modularity/IInitializable.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/resources/SettingsAsset.h"

namespace Patterns::Modularity::ScriptableModularSystem {

template <class T>
class ScriptableModule : public Engine::SettingsAsset, public IInitializableWith<Engine::Object> {
public:
    using Engine::SettingsAsset::SettingsAsset;

    T* Entity() const { return _entity.Get(); }
    void Initialize(Engine::Object* owner) override { _entity = dynamic_cast<T*>(owner); }

protected:
    Engine::Ref<T> _entity;
};

}  // namespace Patterns::Modularity::ScriptableModularSystem
