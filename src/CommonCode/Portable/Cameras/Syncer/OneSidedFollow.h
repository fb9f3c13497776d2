#pragma once
// Follows a target only forward along Direction, never back: each Sync() moves the object by
// Direction x max(0, (target - own) . Direction). Clear() puts it on the target.
#include "CommonCode/Portable/Cameras/Syncer/SyncerBehaviour.h"
#include "engine/math/Vector3.h"

namespace Patterns::Portable::Cameras {

class OneSidedFollow : public SyncerBehaviour {
public:
    Engine::Vector3 Direction{0.0f, 1.0f, 0.0f};

    Engine::Transform* TargetTransform() const { return _transform.Get(); }
    void SetTargetTransform(Engine::Transform* target) { _transform = target; }
    // Target position - own position (zero without a target).
    Engine::Vector3 CurrentDirection() const;
    // CurrentDirection lies less than 90 degrees from Direction.
    bool CheckDirection() const;

    void Sync() override;
    void Clear() override;

private:
    Engine::Ref<Engine::Transform> _transform;
};

}  // namespace Patterns::Portable::Cameras
