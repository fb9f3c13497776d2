#pragma once
// Switches a particle system: SetActive(true) plays it, false stops it; SetActiveInverse(state) is
// SetActive(!state). Reset() (authoring) takes the particle system of this object. Without one
// (never set, or destroyed) the switch logs an error and does nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace Game::Environment::Effector {

class ParticleSystemComponent : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleSystem> Particle;

    void Reset();
    void SetActive(bool state);
    void SetActiveInverse(bool state) { SetActive(!state); }
};

}  // namespace Game::Environment::Effector
