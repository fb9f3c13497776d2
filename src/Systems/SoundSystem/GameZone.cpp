/*
 * Registers the zone component and draws random points from its box, with a separate draw for each
 * axis.
 */
#include "Systems/SoundSystem/GameZone.h"

#include "engine/random/Random.h"
#include "engine/types/TypeRegistry.h"

namespace Systems::SoundSystem {

ENGINE_TYPE(GameZone, "Systems.SoundSystem.GameZone").Base<Engine::Component>();

Engine::Vector3 GameZone::GetRandomPosition() const {
    const Engine::Vector3& c = Bounds.center;
    const Engine::Vector3& e = Bounds.extents;
    // With centre x 10 and extent x 4, x is drawn between 6 and 14.
    return {Engine::Random::Range(c.x - e.x, c.x + e.x), Engine::Random::Range(c.y - e.y, c.y + e.y),
            Engine::Random::Range(c.z - e.z, c.z + e.z)};
}

}  // namespace Systems::SoundSystem
