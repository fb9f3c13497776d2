/*
 * Controls a particle system's emission and start colour by weather type. Rain sets its emission
 * rate at once and lets the colour fade in, while Clear and Cloudy fade both out. The system's own
 * fields hold the fade state, so each update continues from the values left by the previous one.
 */
#include "Systems/Weather/SimpleParticles/RainParticles.h"

#include "engine/core/SceneObject.h"
#include "engine/types/TypeRegistry.h"

namespace Weather::SimpleParticles {

ENGINE_TYPE(AbstractWeatherParticles, "Weather.SimpleParticles.AbstractWeatherParticles").Base<AbstractWeatherEffect>();
ENGINE_TYPE(RainParticles, "Weather.SimpleParticles.RainParticles").Base<AbstractWeatherParticles>();

void RainParticles::Reset() { ParticleSystem = Owner()->GetComponent<Engine::ParticleSystem>(); }

void RainParticles::OnStart() {
    // Replaces a reference set in the scene; when the object has no particle system,
    // UpdateComponent does nothing.
    ParticleSystem = Owner()->GetComponent<Engine::ParticleSystem>();
    // Keeps the system from emitting at its authored rate before the first weather update.
    if (Engine::ParticleSystem* system = ParticleSystem.Get()) system->rateOverTimeMultiplier = 0.0f;
}

void RainParticles::UpdateComponent(float /*dayProgress*/, float /*deltaTime*/) {
    Engine::ParticleSystem* system = ParticleSystem.Get();
    if (!system) return;
    const Engine::Color clear(0.0f, 0.0f, 0.0f, 0.0f);
    const Engine::Color rain(1.0f, 1.0f, 1.0f, 1.0f);
    switch (WeatherType) {
        case ::Weather::WeatherType::Clear:
        case ::Weather::WeatherType::Cloudy:
            system->rateOverTimeMultiplier = Fade(system->rateOverTimeMultiplier, 0.0f);
            system->startColor = Fade(system->startColor, clear);
            break;
        case ::Weather::WeatherType::LightRain:
            // The rate jumps straight to its value, so the gradual onset comes from the colour
            // alone.
            system->rateOverTimeMultiplier = 25.0f;
            system->startColor = Fade(system->startColor, rain);
            break;
        case ::Weather::WeatherType::HeavyRain:
            system->rateOverTimeMultiplier = 50.0f;
            system->startColor = Fade(system->startColor, rain);
            break;
        case ::Weather::WeatherType::Foggy:
            system->rateOverTimeMultiplier = 0.0f;
            // Nothing is emitted at rate 0, but the fade still matters: the next rain then starts
            // from a transparent colour.
            system->startColor = Fade(system->startColor, clear);
            break;
    }
}

}  // namespace Weather::SimpleParticles
