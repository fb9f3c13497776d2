#pragma once
// The generic interaction option owned by a T (an entity, a drop module, any component for
// owner-less options). Concrete options supply Use() and override what differs:
//
// - Entity(): the bound owner (Initialize, or a binding of a subclass) as a T; null when nothing is
//   bound or the owner is not a T. No component lookup.
// - IsActive: the option's object is active in the hierarchy; the setter does nothing.
// - IsComposite: the component itself is disabled. MenuName "Use", InteractTime 0.
// - Collider(): the cached collider, else the first mesh collider on the object or its children, else
//   the first collider of any kind there (a find is kept until it is destroyed; a miss is searched
//   again at the next call).
// - Add()/Remove(): the highlight of the OutlineEffector on the same object on and off.
// - Creation: caches the outline effector and joins a CompositeInteractionModule on the same object
//   (which disables the option: it is then reached through the composite only).
// - Registered in the scene's registry while enabled, removed when disabled (so a destroyed option
//   leaves it, its disable hook running first).
#include <string>

#include "Game/Core/Interaction/InteractableList.h"
#include "Game/Core/Interaction/InteractableModule.h"
#include "Game/Environment/Effector/OutlineEffector.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/MeshCollider.h"

namespace Game::Interaction {

template <class T>
class InteractionObject : public InteractableModule {
public:
    using OutlineEffectorType = Game::Environment::Effector::OutlineEffector;

    T* Entity() const { return dynamic_cast<T*>(StoredEntity()); }

    float InteractTime() override { return 0.0f; }
    std::string MenuName() override { return "Use"; }
    bool IsActive() override { return Owner() && Owner()->ActiveInHierarchy(); }
    void SetIsActive(bool) override {}
    bool IsComposite() override { return !Enabled(); }

    Engine::Collider* Collider() override {
        if (Engine::Collider* cached = _collider.Get()) return cached;
        if (!Owner()) return nullptr;
        // Every mesh collider is a collider, so a miss costs one search. The engine signals no change
        // of the children: a miss is searched again at the next call (a selection refresh).
        Engine::Collider* found = Owner()->template GetComponentInChildren<Engine::Collider>();
        if (found && !dynamic_cast<Engine::MeshCollider*>(found))
            if (auto* mesh = Owner()->template GetComponentInChildren<Engine::MeshCollider>()) found = mesh;
        _collider = found;
        return found;
    }
    void SetCollider(Engine::Collider* value) override { _collider = value; }

    // The outline effector on the same object, looked up again while none is cached.
    OutlineEffectorType* OutlineEffector() {
        if (!_outlineEffector) _outlineEffector = GetComponent<OutlineEffectorType>();
        return _outlineEffector.Get();
    }

    void Add() override {
        if (auto* outline = OutlineEffector()) outline->SetOutline(true);
    }
    void Remove() override {
        if (auto* outline = OutlineEffector()) outline->SetOutline(false);
    }

    void OnCreate() override {
        OutlineEffector();
        JoinComposite();
    }
    void OnEnable() override {
        if (auto* list = InteractableList()) list->AddModule(this);
    }
    void OnDisable() override {
        if (auto* list = InteractableList()) list->RemoveModule(this);
    }

protected:
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<OutlineEffectorType> _outlineEffector;
};

}  // namespace Game::Interaction
