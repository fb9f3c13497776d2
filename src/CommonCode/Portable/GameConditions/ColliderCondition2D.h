#pragma once
// A contact condition over the 2D colliders of its object; its contacts raise only the transform
// events (OnHitTransform, OnTransform). SetActive(state) switches the attached 2D body's simulation
// and enables or disables every attached collider that exists.
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "CommonCode/Portable/GameConditions/AttachedColliderCondition.h"

namespace Patterns::Portable::GameConditions {

class ColliderCondition2D : public AttachedColliderCondition<Engine::Collider2D, Engine::Rigidbody2D> {
public:
    void SetActive(bool state) override;
};

}  // namespace Patterns::Portable::GameConditions
