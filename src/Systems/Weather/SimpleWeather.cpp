/*
 * Keeps a countdown to the next weather pick and passes updates on to the effects. Clock updates
 * advance the countdown and may pick a type, while the per-frame updates only keep the fades
 * moving. Empty references in the effect list are skipped.
 */
#include "Systems/Weather/SimpleWeather.h"

#include <cmath>

#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Weather {

ENGINE_TYPE(SimpleWeather, "Weather.SimpleWeather").Base<AbstractWeatherComponent>();

void SimpleWeather::Reset() {
    // Clearing first keeps a repeated reset from adding duplicate entries.
    PercentsPair.clear();
    for (WeatherType type :
         {WeatherType::Clear, WeatherType::Cloudy, WeatherType::LightRain, WeatherType::HeavyRain, WeatherType::Foggy})
        PercentsPair.push_back({type, 1.0f / 5.0f});
}

SimpleWeather::WeatherType SimpleWeather::RandomizeWeather() const {
    const float r = Engine::Random::Value();
    float sum = 0.0f;
    for (const WeatherPercents& pair : PercentsPair) sum += pair.Percents;
    float total = 0.0f;
    for (const WeatherPercents& pair : PercentsPair) {
        total += pair.Percents;
        // Weights need not add up to 1: with weights 1 and 3 and r = 0.5 the threshold is 2, so
        // the totals 1 and 4 pick the second. The strict comparison keeps a leading zero weight
        // from winning when r is 0.
        if (total > r * sum) return pair.Type;
    }
    return WeatherType::Clear;
}

void SimpleWeather::SetFadeTime() {
    for (const auto& effect : WeaterEffects)
        if (effect) effect->FadeTime = FadeTime;
}

void SimpleWeather::UpdateComponent(float dayProgress, float deltaTime) {
    CurrentSeconds += deltaTime;
    for (const auto& effect : WeaterEffects)
        if (effect) effect->UpdateComponent(dayProgress, deltaTime);
    // The effects were updated above, so a type picked below first shows at their next update.
    if (!(CurrentSeconds > RandomizeSeconds)) return;
    current_ = RandomizeWeather();
    for (const auto& effect : WeaterEffects)
        if (effect) effect->WeatherType = current_;
    // Keeps the overshoot: 301 becomes 1, not 0.
    CurrentSeconds = std::fmod(CurrentSeconds, RandomizeSeconds);
}

void SimpleWeather::UpdateShaderProperties() {
    for (const auto& effect : WeaterEffects)
        if (effect) effect->UpdateShaderProperties();
}

void SimpleWeather::OnFrame() {
    const float delta = Engine::Time::Delta();
    for (const auto& effect : WeaterEffects)
        if (effect) effect->UpdateComponent(0.0f, delta);
}

}  // namespace Weather
