#pragma once
// Keeps its own object on a leash around a target: with Radius 0 or less it moves onto the target;
// else it stays while the distance, scaled per axis by SyncScale, is below Radius, and otherwise moves
// to target + unit(own - target) x Radius (the placement uses the unscaled direction, so SyncScale
// shapes the test alone). Clear() is not supported: one error per component, nothing moves.
// Leash() is the rule VelocitySyncer shares.
#include "CommonCode/Portable/Cameras/Syncer/SyncerBehaviour.h"
#include "engine/math/Vector3.h"

namespace Patterns::Portable::Cameras {

class SphereSyncer : public SyncerBehaviour {
public:
    Engine::Vector3 SyncScale{1.0f, 1.0f, 1.0f};
    float Radius = 0.0f;

    Engine::Transform* TargetTransform() const { return _transform.Get(); }
    void SetTargetTransform(Engine::Transform* target) { _transform = target; }

    void Sync() override;
    void Clear() override { Unsupported("SphereSyncer.Clear"); }

    // Where an object at `position` stands after the leash around `centre`.
    static Engine::Vector3 Leash(const Engine::Vector3& position, const Engine::Vector3& centre,
                                 const Engine::Vector3& syncScale, float radius);

private:
    Engine::Ref<Engine::Transform> _transform;
};

}  // namespace Patterns::Portable::Cameras
