/*
 * Answers a particle collision by fetching the hits of the object's particle system against the
 * other object and spawning one copy per hit.
 */
#include "CommonCode/Tools/Firefly/FireflyParticleCollision2.h"

#include "engine/core/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Firefly {

ENGINE_TYPE(FireflyParticleCollision2, "Tools.Firefly.FireflyParticleCollision2").Base<Engine::Component>();

void FireflyParticleCollision2::OnStart() { _particleSystem = Owner()->GetComponent<Engine::ParticleSystem>(); }

void FireflyParticleCollision2::OnParticleCollision(Engine::SceneObject* other) {
    // The lookup covers a collision that arrives while the stored reference is empty; its result
    // is not stored.
    auto* system = _particleSystem ? _particleSystem.Get() : Owner()->GetComponent<Engine::ParticleSystem>();
    auto* source = instantiateOnParticleCollision.Get();
    // Without a system or an object to copy, the hits are not even fetched.
    if (!system || !source) return;
    system->GetCollisionEvents(other, _particleCollisionEvents);
    for (const auto& hit : _particleCollisionEvents)
        Engine::Runtime::Current().Instantiate(*source, hit.intersection, Engine::Quaternion::Identity());
}

}  // namespace Tools::Firefly
