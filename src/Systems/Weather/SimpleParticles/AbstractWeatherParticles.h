#pragma once
// A weather effect over a particle system (its emission and main settings).
#include "Systems/Weather/AbstractWeatherEffect.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace Weather::SimpleParticles {

class AbstractWeatherParticles : public AbstractWeatherEffect {
public:
    Engine::Ref<Engine::ParticleSystem> ParticleSystem;
};

}  // namespace Weather::SimpleParticles
