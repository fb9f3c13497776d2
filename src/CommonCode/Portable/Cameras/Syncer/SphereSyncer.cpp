/*
 * Applies a leash around the target's position each Sync(). The rule sits in the static Leash(),
 * which takes all its inputs as arguments and moves nothing itself.
 */
#include "CommonCode/Portable/Cameras/Syncer/SphereSyncer.h"

#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Cameras {

ENGINE_TYPE(SphereSyncer, "Patterns.Portable.Cameras.SphereSyncer");

Engine::Vector3 SphereSyncer::Leash(const Engine::Vector3& position, const Engine::Vector3& centre,
                                    const Engine::Vector3& syncScale, float radius) {
    if (radius <= 0.0f) return centre;
    const Engine::Vector3 v = position - centre;
    if (Engine::Vector3::Scale(v, syncScale).Magnitude() < radius) return position;
    // The direction is never zero here: at the centre the length 0 is below the positive radius
    // and has returned. With radius 5 and scale 1, an object 10 away ends 5 away.
    return centre + v.Normalized() * radius;
}

void SphereSyncer::Sync() {
    if (const Engine::Transform* target = _transform.Get())
        GetTransform().SetPosition(Leash(GetTransform().Position(), target->Position(), SyncScale, Radius));
}

}  // namespace Patterns::Portable::Cameras
