#pragma once
// Raises its events when another collider enters one of its object's triggers. On its first frame
// every attached collider is made a trigger. An entry, step by step (a failed step ends it silently):
// the error "AttachedColliders " + object name when no attached collider is left (the entry is still
// handled); IsAnyEventActive; the layer test; with TriggerInteraction Ignore, a trigger collider is
// left out; the tag test; OnCallWrap(collider); OnTransform_Invoke(the collider's transform).
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/PhysicsTypes.h"
#include "CommonCode/Portable/GameConditions/ColliderCondition.h"

namespace Patterns::Portable::GameConditions {

class TriggerEnterCondition : public ColliderCondition, public Engine::ICollisionHandler {
public:
    Engine::QueryTriggerInteraction TriggerInteraction = Engine::QueryTriggerInteraction::Collide;

    void OnStart() override;
    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Patterns::Portable::GameConditions
