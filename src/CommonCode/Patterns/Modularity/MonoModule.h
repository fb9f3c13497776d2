#pragma once
// Scene component base of entity and UI modules: a behaviour bound to one owner of type T.
//
// The owner is whatever `_entity` holds (a builder may preset it, as a template would carry it);
// when nothing is stored, the first read looks once for a T on the module's own object.
//
// `Entity()` is not virtual: subclasses add their own typed `Entity()` that hides this one (a host's
// modules read their owner as the host's class, with no lookup). A read through a `MonoModule<T>*`
// keeps this rule. `Initialize(owner)` is virtual: it is how hosts bind modules, and subclasses check
// the owner's kind there.
//
// Owner classes usually refer back to their modules, so T is often incomplete here: the member
// bodies live in MonoModule.inl, which the owner's source includes with an explicit instantiation
// (`template class Patterns::Modularity::MonoModule<Owner>;`).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "CommonCode/Patterns/Modularity/IInitializable.h"
#include "CommonCode/Patterns/Modularity/IModule.h"

namespace Patterns::Modularity {

template <class T>
class MonoModule : public Engine::Component, public virtual IModule, public IInitializableWith<T> {
public:
    static constexpr int ExecutionOrder = -50;

    // The stored owner; when none is stored and no lookup ran yet, the T on this module's own
    // object (looked up once, and stored). A failed lookup is not retried.
    T* Entity();
    // Binds to `data`; an empty argument leaves the stored owner unchanged.
    void Initialize(T* data) override;

    // The stored reference only, without the lookup.
    T* StoredEntity() const;
    // What a template or builder presets.
    void SetStoredEntity(T* owner);

protected:
    Engine::Ref<T> _entity;
    bool _tryFind = false;
};

}  // namespace Patterns::Modularity
