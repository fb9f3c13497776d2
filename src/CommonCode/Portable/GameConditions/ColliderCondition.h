#pragma once
// A contact condition over the 3D colliders of its object. SetActive(state) switches the attached
// body's collision detection and enables or disables every attached collider that exists.
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "CommonCode/Portable/GameConditions/AttachedColliderCondition.h"

namespace Patterns::Portable::GameConditions {

class ColliderCondition : public AttachedColliderCondition<Engine::Collider, Engine::Rigidbody> {
public:
    void SetActive(bool state) override;
};

}  // namespace Patterns::Portable::GameConditions
