/*
 * Forwards an on/off state to the particle system held in Particle.
 */
#include "Game/Environment/Effector/ParticleSystemComponent.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"
#include "Game/Environment/Effector/EffectorMaterials.h"

namespace Game::Environment::Effector {

ENGINE_TYPE(ParticleSystemComponent, "Game.Environment.Effector.ParticleSystemComponent").Base<Engine::Component>();

// Replaces whatever Particle held. SetActive() does not call this, so Particle must be set
// beforehand.
void ParticleSystemComponent::Reset() { Particle = GetComponent<Engine::ParticleSystem>(); }

void ParticleSystemComponent::SetActive(bool state) {
    // The reference is resolved on each call, so a system destroyed since the last switch is
    // caught here and not dereferenced.
    Engine::ParticleSystem* particle = Particle.Get();
    if (!particle) {
        Engine::Debug::LogError("[ParticleSystemComponent] No particle system on " + EffectorMaterials::NameOf(*this),
                                this);
        return;
    }
    if (state)
        particle->Play();
    else
        particle->Stop();
}

}  // namespace Game::Environment::Effector
