#pragma once
// Raises the transform events when a collider enters a 2D trigger of its object: the information line
// "OnTriggerEnter2D"; IsAnyEventActive; the layer test; with TriggerInteraction Ignore, a trigger
// collider is left out; the tag test; OnTransform_Invoke(the collider's transform).
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "CommonCode/Portable/GameConditions/ColliderCondition2D.h"

namespace Patterns::Portable::GameConditions {

class TriggerEnter2DCondition : public ColliderCondition2D, public Engine::ICollisionHandler2D {
public:
    Engine::QueryTriggerInteraction TriggerInteraction = Engine::QueryTriggerInteraction::Collide;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};

}  // namespace Patterns::Portable::GameConditions
