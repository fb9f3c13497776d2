#pragma once
// A syncer that moves and turns its own object toward a target transform.
//
// Position: the goal is the target's position + Offset, the offset turned by OffsetType (Global: as
// it is; Local: by the own rotation; TargetLocal: by the target's rotation;
// TargetLocalPositionSyncType: no offset). Each Sync() covers, per axis, the fraction
// PositionSyncSpeed of the remaining distance, measured in the space syncType names (world, the own
// object's local space, the target's local space); a fraction per call, not per second; 0 or less
// keeps that axis; a zero PositionSyncSpeed switches position following off.
// Rotation: per Euler axis, the fraction RotationSyncSpeed of the shorter way to the target's angles
// + RotationOffset (350 toward 10 goes +20); the fraction (1, 1, 1) sets the angles at once; a zero
// RotationSyncSpeed switches rotation following off.
// Clear() jumps onto the goal (still only where the speed fields are not zero). Without a target the
// call only tries to adopt one (AdoptTarget); an empty handle (the target destroyed) stops following.
// SetActive(target): the object is shown exactly while it has a target; a first target snaps it there.
#include "CommonCode/Portable/Cameras/Syncer/SyncerBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"

namespace Patterns::Portable::Cameras {

class FollowTarget : public SyncerBehaviour {
public:
    Patterns::Portable::Cameras::OffsetType OffsetType = Patterns::Portable::Cameras::OffsetType::Global;
    SyncType syncType = SyncType::Global;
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

    void SetActive(Engine::Transform* target);
    // Over `time` seconds sets PositionSyncSpeed every frame to lerp(start, end, elapsed fraction).
    // Start it on this syncer: StartRoutine(follow, follow->Enumerator_LerpPositionSpeed(...)).
    Engine::Routine Enumerator_LerpPositionSpeed(float time, Engine::Vector3 start, Engine::Vector3 end);

private:
    void UpdatePosition(const Engine::Transform& target, const Engine::Vector3& fraction);

    Engine::Ref<Engine::Transform> _transform;
};

}  // namespace Patterns::Portable::Cameras
