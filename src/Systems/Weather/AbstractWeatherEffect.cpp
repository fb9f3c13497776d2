/*
 * Works out how far a weather effect moves toward its target in one frame and applies that share
 * to each colour channel, alpha included.
 */
#include "Systems/Weather/AbstractWeatherEffect.h"

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Weather {

ENGINE_TYPE(AbstractWeatherComponent, "Weather.AbstractWeatherComponent").Base<Engine::Component>();
ENGINE_TYPE(AbstractWeatherEffect, "Weather.AbstractWeatherEffect").Base<AbstractWeatherComponent>();

float AbstractWeatherEffect::FadeProgress() const {
    // Also catches NaN and prevents a division by zero. Past it, a 0.5 second frame with FadeTime
    // 2 gives 0.25.
    if (!(FadeTime > 0.0f)) return 1.0f;
    return Engine::Mathf::Clamp01(Engine::Time::Delta() / FadeTime);
}

Engine::Color AbstractWeatherEffect::Fade(const Engine::Color& value, const Engine::Color& target) const {
    return {Fade(value.r, target.r), Fade(value.g, target.g), Fade(value.b, target.b), Fade(value.a, target.a)};
}

}  // namespace Weather
