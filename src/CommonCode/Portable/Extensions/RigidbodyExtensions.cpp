/*
 * Solves and samples ballistic paths from a body's current state without moving it. The launch
 * solver leaves drag out, while the position formula applies it, so the two agree on the arrival
 * point only at zero drag. Sampling evaluates that formula once per time step.
 */
#include "CommonCode/Portable/Extensions/RigidbodyExtensions.h"

#include <cmath>

#include "engine/log/Debug.h"
#include "engine/physics/Physics.h"

namespace Extensions {

namespace {
Engine::Vector3 GravityOf(const Engine::Rigidbody& body) {
    return body.UseGravity() ? Engine::Physics::Gravity() : Engine::Vector3::Zero();
}
}  // namespace

Engine::Vector3 RigidbodyExtensions::CalculateVelocity(const Engine::Rigidbody& rigidbody,
                                                       const Engine::Vector3& targetPosition,
                                                       float targetVelocityMagnitude) {
    const Engine::Vector3 p0 = rigidbody.Position();
    const Engine::Vector3 d = targetPosition - p0;
    const Engine::Vector3 g = GravityOf(rigidbody);
    if (targetVelocityMagnitude == -1.0f) return d - g / 2.0f;
    const float k = targetVelocityMagnitude / d.Magnitude();
    // k is 1 / t for flight time t, from solving d = v*t + g*t^2/2 for v. With |d| = 10 and speed
    // 5, k is 0.5 and t is 2, giving v = d/2 - g. The speed therefore sets the flight time, not
    // the length of the result.
    return d * k - g / (2.0f * k);
}

Engine::Vector3 RigidbodyExtensions::CalculatePosition(const Engine::Rigidbody& rigidbody,
                                                       const Engine::Vector3& startVelocity, float deltaTime) {
    const Engine::Vector3 p0 = rigidbody.Position();
    const Engine::Vector3& v = startVelocity;
    const float t = deltaTime;
    const float c = rigidbody.Drag();
    const Engine::Vector3 g = GravityOf(rigidbody);
    return p0 + (v - v * (c * t / 2.0f)) * t + (g - g * c) * (t * t / 2.0f);
}

std::vector<Engine::Vector3> RigidbodyExtensions::TrajectoryTime(const Engine::Rigidbody& rigidbody,
                                                                 const Engine::Vector3& velocity, float seconds,
                                                                 float deltaTime) {
    std::vector<Engine::Vector3> points;
    // The negated test also rejects NaN; a zero step would make the step count infinite.
    if (!(deltaTime > 0.0f)) {
        Engine::Debug::LogError("[RigidbodyExtensions] -> TrajectoryTime: the step must be above 0");
        return points;
    }
    const float steps = seconds / deltaTime;
    // For 1 second at 0.25, i runs 0 to 3, so the last point is at 0.75 and the end time is not
    // sampled.
    for (int i = 0; static_cast<float>(i) < steps; ++i) {
        const Engine::Vector3 p = CalculatePosition(rigidbody, velocity, static_cast<float>(i) * deltaTime);
        const Engine::Vector3 last = points.empty() ? Engine::Vector3::Zero() : points.back();
        if (last != Engine::Vector3::Zero() && (last - p).SqrMagnitude() < 0.001f) break;
        points.push_back(p);
    }
    return points;
}

}  // namespace Extensions
