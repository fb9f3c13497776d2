#pragma once
// Raises the transform events when a 2D collision starts on its object: IsAnyEventActive; the layer
// test on the other object; the tag test; OnTransform_Invoke(the other transform).
#include "engine/physics/ICollisionHandler2D.h"
#include "CommonCode/Portable/GameConditions/ColliderCondition2D.h"

namespace Patterns::Portable::GameConditions {

class CollisionEnter2DCondition : public ColliderCondition2D, public Engine::ICollisionHandler2D {
public:
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
};

}  // namespace Patterns::Portable::GameConditions
