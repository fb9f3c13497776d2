#pragma once
// Raises its events when a solid collision starts on its object. On its first frame every attached
// collider is made solid. A contact, step by step (a failed step ends it silently): IsAnyEventActive;
// the layer test on the other object; the tag test; CollisionCallback(collision) when set;
// OnCallWrap(collision); OnTransform_Invoke(the other transform).
#include "engine/physics/ICollisionHandler.h"
#include "CommonCode/Portable/GameConditions/CollisionCondition.h"

namespace Patterns::Portable::GameConditions {

class CollisionEnterCondition : public CollisionCondition, public Engine::ICollisionHandler {
public:
    void OnStart() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
};

}  // namespace Patterns::Portable::GameConditions
