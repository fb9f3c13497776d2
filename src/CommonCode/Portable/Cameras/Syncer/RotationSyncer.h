#pragma once
// Turns its own object toward a target's rotation + RotationOffset, per Euler axis the fraction
// RotationSyncSpeed of the shorter way each Sync() (a zero RotationSyncSpeed switches it off);
// Clear() sets the angles at once. StepRotation is the step FollowTarget shares.
#include "CommonCode/Portable/Cameras/Syncer/SyncerBehaviour.h"
#include "engine/math/Vector3.h"

namespace Patterns::Portable::Cameras {

class RotationSyncer : public SyncerBehaviour {
public:
    Engine::Ref<Engine::Transform> _targetTransform;
    Engine::Vector3 RotationOffset;
    Engine::Vector3 RotationSyncSpeed{0.5f, 0.5f, 0.5f};

    void Sync() override;
    void Clear() override;

    // One step: a zero fraction does nothing; (1, 1, 1) sets Euler(target angles + offset); else each
    // angle moves by clamp01(fraction) of the shorter way (in -180..180) to the goal.
    static void StepRotation(Engine::Transform& own, const Engine::Transform& target,
                             const Engine::Vector3& rotationOffset, const Engine::Vector3& fraction);
};

}  // namespace Patterns::Portable::Cameras
