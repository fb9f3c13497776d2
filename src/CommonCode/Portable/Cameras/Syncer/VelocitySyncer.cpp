/*
 * Leashes an object to a point ahead of a moving body, reusing SphereSyncer's rule with a shifted
 * centre.
 */
#include "CommonCode/Portable/Cameras/Syncer/VelocitySyncer.h"

#include "CommonCode/Portable/Cameras/Syncer/SphereSyncer.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Cameras {

ENGINE_TYPE(VelocitySyncer, "Patterns.Portable.Cameras.VelocitySyncer");

Engine::Transform* VelocitySyncer::TargetTransform() const {
    Engine::Rigidbody* body = rigidbody.Get();
    return body ? &body->GetTransform() : nullptr;
}

void VelocitySyncer::Sync() {
    const Engine::Rigidbody* body = rigidbody.Get();
    if (!body) return;
    // A body at the origin with velocity (4, 0, 0) gives centre (4, 0, 0); with Radius 1, an
    // object at the origin moves to (3, 0, 0).
    const Engine::Vector3 centre = body->Position() + body->Velocity();
    GetTransform().SetPosition(SphereSyncer::Leash(GetTransform().Position(), centre, SyncScale, Radius));
}

}  // namespace Patterns::Portable::Cameras
