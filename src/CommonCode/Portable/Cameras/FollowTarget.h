#pragma once
// A syncer that moves and turns its own object toward a target transform.
//
// Position: each Sync() covers, per axis, the fraction PositionSyncSpeed of the remaining distance to
// the target's position + Offset (world space; a fraction per call, not per second; 0 or less keeps
// that axis; a zero vector switches position following off).
// Rotation: per Euler axis, the fraction RotationSyncSpeed of the shorter way to the target's angles
// + RotationOffset (350 toward 10 goes +20); the fraction (1, 1, 1) sets the angles at once; a zero
// vector switches rotation following off.
// Clear() jumps onto the goal (still only where the speed fields are not zero). Without a target the
// call only tries to adopt one (AdoptTarget); an empty handle (the target destroyed) stops following.
#include "CommonCode/Portable/Cameras/Syncer/SyncerBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Patterns::Portable::Cameras {

class FollowTarget : public SyncerBehaviour {
public:
    Engine::Vector3 Offset;
    Engine::Vector3 PositionSyncSpeed{0.5f, 0.5f, 0.5f};
    Engine::Vector3 RotationOffset;
    Engine::Vector3 RotationSyncSpeed{0.5f, 0.5f, 0.5f};

    Engine::Transform* TargetTransform() const { return _transform.Get(); }
    void SetTargetTransform(Engine::Transform* target) { _transform = target; }

    void Sync() override { Sync(PositionSyncSpeed, RotationSyncSpeed); }
    // One step with the given per-axis fractions.
    void Sync(const Engine::Vector3& positionFraction, const Engine::Vector3& rotationFraction);
    void Sync(const Engine::Vector3& positionFraction) { Sync(positionFraction, RotationSyncSpeed); }
    void Clear() override { Sync(Engine::Vector3(1.0f, 1.0f, 1.0f), Engine::Vector3(1.0f, 1.0f, 1.0f)); }

private:
    void UpdateRotation(const Engine::Transform& target, const Engine::Vector3& fraction);

    Engine::Ref<Engine::Transform> _transform;
};

}  // namespace Patterns::Portable::Cameras
