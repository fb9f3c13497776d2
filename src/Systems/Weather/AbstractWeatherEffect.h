#pragma once
// A weather component driven by SimpleWeather: it holds the current weather type and fades its values
// toward that type's targets. Every fade step is value + (target - value) x clamp01(frame time /
// FadeTime), on the engine's frame time (not the clock's delta).
#include "Systems/Weather/AbstractWeatherComponent.h"
#include "Systems/Weather/WeatherType.h"
#include "engine/math/Color.h"

namespace Weather {

class AbstractWeatherEffect : public AbstractWeatherComponent {
public:
    float FadeTime = 1.0f;  // seconds
    ::Weather::WeatherType WeatherType = ::Weather::WeatherType::Clear;

protected:
    // clamp01(frame time / FadeTime); a FadeTime of 0 or less jumps to the target.
    float FadeProgress() const;
    float Fade(float value, float target) const { return value + (target - value) * FadeProgress(); }
    Engine::Color Fade(const Engine::Color& value, const Engine::Color& target) const;
};

}  // namespace Weather
