/*
 * Turns an object toward a target by stepping each Euler angle on its own. Sync() and Clear()
 * check for a target and hand over to the static StepRotation(), which keeps no state and so can
 * serve other followers too.
 */
#include "CommonCode/Portable/Cameras/Syncer/RotationSyncer.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Cameras {

ENGINE_TYPE(RotationSyncer, "Patterns.Portable.Cameras.RotationSyncer");

namespace {
// The signed shorter way from one angle to another, in -180..180.
float AngleDelta(float current, float goal) {
    // Taking off whole turns brings the difference into 0..360, and above 180 the way back is
    // shorter. From 350 to 10: -340 becomes 20. From 10 to 350: 340 becomes -20. Exactly 180 stays
    // positive. The clamp catches rounding that lands just outside the range.
    float delta = goal - current;
    delta = Engine::Mathf::Clamp(delta - 360.0f * std::floor(delta / 360.0f), 0.0f, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}
}  // namespace

void RotationSyncer::StepRotation(Engine::Transform& own, const Engine::Transform& target,
                                  const Engine::Vector3& rotationOffset, const Engine::Vector3& fraction) {
    if (fraction == Engine::Vector3()) return;  // within 1e-10 squared
    // The offset is added to the angles, not multiplied as a rotation.
    const Engine::Vector3 goal = target.EulerAngles() + rotationOffset;
    if (fraction == Engine::Vector3(1.0f, 1.0f, 1.0f)) {
        own.SetRotation(Engine::Quaternion::Euler(goal));
        return;
    }
    // Clamping the fraction keeps a large speed from overshooting the goal.
    const Engine::Vector3 at = own.EulerAngles();
    own.SetRotation(Engine::Quaternion::Euler(at.x + Engine::Mathf::Clamp01(fraction.x) * AngleDelta(at.x, goal.x),
                                              at.y + Engine::Mathf::Clamp01(fraction.y) * AngleDelta(at.y, goal.y),
                                              at.z + Engine::Mathf::Clamp01(fraction.z) * AngleDelta(at.z, goal.z)));
}

void RotationSyncer::Sync() {
    if (Engine::Transform* target = _targetTransform.Get(); target && RotationSyncSpeed != Engine::Vector3())
        StepRotation(GetTransform(), *target, RotationOffset, RotationSyncSpeed);
}

void RotationSyncer::Clear() {
    // Ignores RotationSyncSpeed, so it works even with Sync() switched off.
    if (Engine::Transform* target = _targetTransform.Get())
        StepRotation(GetTransform(), *target, RotationOffset, Engine::Vector3(1.0f, 1.0f, 1.0f));
}

}  // namespace Patterns::Portable::Cameras
