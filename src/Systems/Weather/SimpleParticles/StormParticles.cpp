/*
 * Toggles one scene object by comparing the weather type at each update; the inherited particle
 * system is not used here.
 */
#include "Systems/Weather/SimpleParticles/StormParticles.h"

#include "engine/types/TypeRegistry.h"

namespace Weather::SimpleParticles {

ENGINE_TYPE(StormParticles, "Weather.SimpleParticles.StormParticles").Base<AbstractWeatherParticles>();

void StormParticles::UpdateComponent(float /*dayProgress*/, float /*deltaTime*/) {
    if (Engine::SceneObject* storm = Storm.Get()) storm->SetActive(WeatherType == ::Weather::WeatherType::HeavyRain);
}

}  // namespace Weather::SimpleParticles
