#pragma once
// A syncer that moves its own object toward a target transform plus a world-space Offset.
//
// Each Sync() covers, per axis, the fraction PositionSyncSpeed of the remaining distance (a fraction
// per call, not per second; 0 or less keeps that axis; a zero vector switches following off);
// Clear() jumps onto the goal. Without a target nothing moves. Setting TargetTransform makes the
// object follow that transform; an empty handle (the target destroyed) stops it.
#include "CommonCode/Portable/Cameras/Syncer/SyncerBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Patterns::Portable::Cameras {

class FollowTarget : public SyncerBehaviour {
public:
    Engine::Vector3 Offset;
    Engine::Vector3 PositionSyncSpeed{0.5f, 0.5f, 0.5f};

    Engine::Transform* TargetTransform() const { return _transform.Get(); }
    void SetTargetTransform(Engine::Transform* target) { _transform = target; }

    void Sync() override { Sync(PositionSyncSpeed); }
    // One step with the given per-axis fractions.
    void Sync(const Engine::Vector3& positionFraction);
    void Clear() override { Sync(Engine::Vector3(1.0f, 1.0f, 1.0f)); }

private:
    Engine::Ref<Engine::Transform> _transform;
};

}  // namespace Patterns::Portable::Cameras
