#pragma once
// Ballistics of rigid bodies: launch velocity to reach a target, predicted position, sampled trajectory.
#include <cstdint>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace Extensions {

class RigidbodyExtensions {
public:
    // targetVelocityMagnitude -1: reaches the target after one second (d - g/2); otherwise after
    // |d| / speed seconds (d*k - g/(2k), k = speed / |d|). g is the world gravity when the body uses it.
    static Engine::Vector3 CalculateVelocity(const Engine::Rigidbody& rigidbody, const Engine::Vector3& targetPosition,
                                             float targetVelocityMagnitude);
    static Engine::Vector3 CalculateVelocity(const Engine::Rigidbody& rigidbody, const Engine::Transform& target,
                                             float targetVelocityMagnitude) {
        return CalculateVelocity(rigidbody, target.Position(), targetVelocityMagnitude);
    }
    // p0 + (v - c*v*t/2)*t + (g - c*g)*t^2/2, with c the body's linear drag.
    static Engine::Vector3 CalculatePosition(const Engine::Rigidbody& rigidbody, const Engine::Vector3& startVelocity,
                                             float deltaTime);
    // Points every deltaTime for `seconds`, from the body's position; stops early once consecutive points
    // come closer than sqrt(0.001) (a zero previous point never stops the walk).
    static std::vector<Engine::Vector3> TrajectoryTime(const Engine::Rigidbody& rigidbody,
                                                       const Engine::Vector3& velocity, float seconds, float deltaTime);
    // The mask includes the object's layer.
    static bool Contains(std::int32_t mask, const Engine::SceneObject& go) {
        const std::int32_t bit = static_cast<std::int32_t>(1u << (static_cast<unsigned>(go.Layer()) & 31u));
        return (mask | bit) == mask;
    }
};

}  // namespace Extensions
