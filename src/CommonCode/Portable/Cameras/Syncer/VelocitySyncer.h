#pragma once
// SphereSyncer's leash around the point a physics body reaches in one second (its position + its
// velocity). TargetTransform() is the body's transform. Clear() is not supported: one error per
// component, nothing moves.
#include "CommonCode/Portable/Cameras/Syncer/SyncerBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace Patterns::Portable::Cameras {

class VelocitySyncer : public SyncerBehaviour {
public:
    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Vector3 SyncScale{1.0f, 1.0f, 1.0f};
    float Radius = 0.0f;

    Engine::Transform* TargetTransform() const;

    void Sync() override;
    void Clear() override { Unsupported("VelocitySyncer.Clear"); }
};

}  // namespace Patterns::Portable::Cameras
