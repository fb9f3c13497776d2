#pragma once
// Turns its own object toward a target's rotation x Euler(RotationOffset). Progress 1 sets it at once;
// below 1 each Sync() slerps by frame time x Progress (clamped to 0..1), so the only syncer whose
// step depends on the frame time. Progress 0 or less switches it off. Clear() sets it at once.
#include "CommonCode/Portable/Cameras/Syncer/SyncerBehaviour.h"
#include "engine/math/Vector3.h"

namespace Patterns::Portable::Cameras {

class SimpleRotationSyncer : public SyncerBehaviour {
public:
    Engine::Ref<Engine::Transform> _targetTransform;
    Engine::Vector3 RotationOffset;
    float Progress = 1.0f;

    void Sync() override;
    void Clear() override;
};

}  // namespace Patterns::Portable::Cameras
