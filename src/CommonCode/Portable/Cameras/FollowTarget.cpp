#include "CommonCode/Portable/Cameras/FollowTarget.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Cameras {

ENGINE_TYPE(FollowTarget, "Patterns.Portable.Cameras.FollowTarget");

namespace {
float Step(float current, float goal, float fraction) {
    return fraction > 0.0f ? current + Engine::Mathf::Clamp01(fraction) * (goal - current) : current;
}

// The signed shorter way from one angle to another, in -180..180.
float AngleDelta(float current, float goal) {
    float delta = goal - current;
    delta = Engine::Mathf::Clamp(delta - 360.0f * std::floor(delta / 360.0f), 0.0f, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}
}  // namespace

void FollowTarget::Sync(const Engine::Vector3& positionFraction, const Engine::Vector3& rotationFraction) {
    Engine::Transform* target = _transform.Get();
    if (!target) {
        if (Engine::Transform* adopted = AdoptTarget()) _transform = adopted;
        return;
    }
    Engine::Transform& own = GetTransform();
    if (PositionSyncSpeed != Engine::Vector3()) {
        const Engine::Vector3 goal = target->Position() + Offset;
        const Engine::Vector3 at = own.Position();
        own.SetPosition({Step(at.x, goal.x, positionFraction.x), Step(at.y, goal.y, positionFraction.y),
                         Step(at.z, goal.z, positionFraction.z)});
    }
    if (RotationSyncSpeed != Engine::Vector3()) UpdateRotation(*target, rotationFraction);
}

void FollowTarget::UpdateRotation(const Engine::Transform& target, const Engine::Vector3& fraction) {
    if (fraction == Engine::Vector3()) return;  // within 1e-10 squared
    Engine::Transform& own = GetTransform();
    const Engine::Vector3 goal = target.EulerAngles() + RotationOffset;
    if (fraction == Engine::Vector3(1.0f, 1.0f, 1.0f)) {
        own.SetRotation(Engine::Quaternion::Euler(goal));
        return;
    }
    const Engine::Vector3 at = own.EulerAngles();
    own.SetRotation(Engine::Quaternion::Euler(at.x + Engine::Mathf::Clamp01(fraction.x) * AngleDelta(at.x, goal.x),
                                              at.y + Engine::Mathf::Clamp01(fraction.y) * AngleDelta(at.y, goal.y),
                                              at.z + Engine::Mathf::Clamp01(fraction.z) * AngleDelta(at.z, goal.z)));
}

}  // namespace Patterns::Portable::Cameras
