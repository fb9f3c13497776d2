/*
 * Steps the object toward its target by per-axis fractions. The Sync() and Clear() variants meet
 * in the two-argument Sync(), which handles position here and hands rotation to RotationSyncer.
 * Position goes first, from a goal computed afresh on each call, so a moving target needs no extra
 * bookkeeping.
 */
#include "CommonCode/Portable/Cameras/FollowTarget.h"

#include "CommonCode/Portable/Cameras/Syncer/RotationSyncer.h"
#include "CommonCode/Portable/Extensions/CoroutineExtensions.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Cameras {

ENGINE_TYPE(FollowTarget, "Patterns.Portable.Cameras.FollowTarget");

namespace {
// From 2 toward 10 a fraction of 0.5 gives 6. Fractions above 1 count as 1, so a step does not
// overshoot.
float Step(float current, float goal, float fraction) {
    return fraction > 0.0f ? current + Engine::Mathf::Clamp01(fraction) * (goal - current) : current;
}
}  // namespace

void FollowTarget::Sync(const Engine::Vector3& positionFraction, const Engine::Vector3& rotationFraction) {
    Engine::Transform* target = _transform.Get();
    if (!target) {
        // Adopting uses up this call; following starts with the next one.
        if (Engine::Transform* adopted = AdoptTarget()) _transform = adopted;
        return;
    }
    // The speed fields act as switches here, while the step size comes from the arguments.
    if (PositionSyncSpeed != Engine::Vector3()) UpdatePosition(*target, positionFraction);
    if (RotationSyncSpeed != Engine::Vector3())
        RotationSyncer::StepRotation(GetTransform(), *target, RotationOffset, rotationFraction);
}

void FollowTarget::UpdatePosition(const Engine::Transform& target, const Engine::Vector3& fraction) {
    Engine::Transform& own = GetTransform();
    Engine::Vector3 offset = Offset;
    switch (OffsetType) {
        case OffsetType::Global: break;
        case OffsetType::Local: offset = own.Rotation() * Offset; break;
        case OffsetType::TargetLocal: offset = target.Rotation() * Offset; break;
        case OffsetType::TargetLocalPositionSyncType: offset = Engine::Vector3(); break;
    }
    // The space decides along which axes the fractions apply. With the target's space, for
    // example, x can trail slowly behind the target's side while z keeps up, however the target is
    // turned.
    const Engine::Transform* space = syncType == SyncType::Local         ? &own
                                     : syncType == SyncType::TargetLocal ? &target
                                                                         : nullptr;
    Engine::Vector3 at = own.Position();
    Engine::Vector3 goal = target.Position() + offset;
    if (space) {
        at = space->InverseTransformPoint(at);
        goal = space->InverseTransformPoint(goal);
    }
    Engine::Vector3 next(Step(at.x, goal.x, fraction.x), Step(at.y, goal.y, fraction.y),
                         Step(at.z, goal.z, fraction.z));
    // The own transform may itself be the space, so the point is converted back before the
    // position changes.
    own.SetPosition(space ? space->TransformPoint(next) : next);
}

void FollowTarget::SetActive(Engine::Transform* target) {
    // Read before the assignment, which would hide whether this is the first target. Going from
    // one target to another does not snap; later Sync() calls close the gap.
    const bool hadNone = !_transform;
    _transform = target;
    if (hadNone) Clear();
    Owner()->SetActive(target != nullptr);
}

// The vectors are taken by value because the routine outlives the call that starts it.
Engine::Routine FollowTarget::Enumerator_LerpPositionSpeed(float time, Engine::Vector3 start, Engine::Vector3 end) {
    // Runs on this syncer (its host), so it stops when the syncer goes.
    auto lerp = Extensions::CoroutineExtensions::CycledAction(
        time, [this, start, end](float progress) { PositionSyncSpeed = Engine::Vector3::Lerp(start, end, progress); });
    co_await std::move(lerp);
}

}  // namespace Patterns::Portable::Cameras
