#pragma once
// A collider condition on solid contacts, with an optional code callback that takes the collision.
#include <functional>

#include "engine/physics/PhysicsTypes.h"
#include "CommonCode/Portable/GameConditions/ColliderCondition.h"

namespace Patterns::Portable::GameConditions {

class CollisionCondition : public ColliderCondition {
public:
    std::function<void(const Engine::Collision&)> CollisionCallback;

    // Also active with only the callback set.
    bool IsAnyEventActive() const override {
        return static_cast<bool>(CollisionCallback) || ColliderCondition::IsAnyEventActive();
    }
};

}  // namespace Patterns::Portable::GameConditions
