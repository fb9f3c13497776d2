#pragma once
// The colliders and body a collider condition works on (3D or 2D): filled from the condition's own
// object by Reset() (what authoring does when the condition is added), or set by the builder.
// Entries whose collider was destroyed since are skipped.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "CommonCode/Portable/GameConditions/AbstractCondition.h"

namespace Patterns::Portable::GameConditions {

template <class C, class B>
class AttachedColliderCondition : public AbstractCondition {
public:
    Engine::Ref<B> AttachedRigidbody;
    std::vector<Engine::Ref<C>> AttachedColliders;

    // The first attached collider, none when there is none (or it was destroyed).
    C* AttachedCollider() const { return AttachedColliders.empty() ? nullptr : AttachedColliders.front().Get(); }

    virtual void Reset() {
        AttachedColliders.clear();
        for (C* collider : Owner()->template GetComponents<C>()) AttachedColliders.emplace_back(collider);
        AttachedRigidbody = Owner()->template GetComponent<B>();
    }

    void Enable() { this->SetActive(true); }
    void Disable() { this->SetActive(false); }

protected:
    bool AnyAttached() const {
        for (const auto& collider : AttachedColliders)
            if (collider) return true;
        return false;
    }
    template <class F>
    void ForEachAttached(F&& f) const {
        for (const auto& collider : AttachedColliders)
            if (C* c = collider.Get()) f(*c);
    }
};

}  // namespace Patterns::Portable::GameConditions
