#include "CommonCode/Portable/Cameras/FollowTarget.h"

#include "engine/math/Mathf.h"

namespace Patterns::Portable::Cameras {

namespace {
float Step(float current, float goal, float fraction) {
    return fraction > 0.0f ? current + Engine::Mathf::Clamp01(fraction) * (goal - current) : current;
}
}  // namespace

void FollowTarget::Sync(const Engine::Vector3& positionFraction) {
    Engine::Transform* target = _transform.Get();
    if (!target) return;
    if (PositionSyncSpeed == Engine::Vector3()) return;
    const Engine::Vector3 goal = target->Position() + Offset;
    Engine::Transform& own = GetTransform();
    const Engine::Vector3 at = own.Position();
    own.SetPosition({Step(at.x, goal.x, positionFraction.x), Step(at.y, goal.y, positionFraction.y),
                     Step(at.z, goal.z, positionFraction.z)});
}

}  // namespace Patterns::Portable::Cameras
