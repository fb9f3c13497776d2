#pragma once
// Picks the weather and drives the weather effects.
//
// - UpdateComponent (from the day clock, while playing): CurrentSeconds += deltaTime; every existing
//   effect's UpdateComponent; then, once CurrentSeconds > RandomizeSeconds, a new type for every effect
//   and CurrentSeconds %= RandomizeSeconds. CurrentSeconds starts at 300, so the first clock advance
//   after loading picks (the weather is not saved).
// - Every frame: every effect's UpdateComponent(0, frame time), so the fades run between clock
//   updates (colours evaluated at 0 there are replaced at the next clock update, before anything is
//   sent).
// - RandomizeWeather: r uniform in 0..1; the first entry of PercentsPair whose running total of weights
//   exceeds r x (sum of weights); Clear when none does (all weights 0).
#include <vector>

#include "Systems/Weather/AbstractWeatherEffect.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Weather {

class SimpleWeather : public AbstractWeatherComponent {
public:
    using WeatherType = ::Weather::WeatherType;

    struct WeatherPercents {
        WeatherType Type = WeatherType::Clear;
        float Percents = 0.0f;
    };

    float RandomizeSeconds = 300.0f;
    float CurrentSeconds = 300.0f;
    float FadeTime = 5.0f;
    // Scene data.
    Engine::Ref<Engine::Transform> CameraTransform;  // nothing reads it
    std::vector<Engine::Ref<AbstractWeatherEffect>> WeaterEffects;
    std::vector<WeatherPercents> PercentsPair;

    // One entry per type in enum order, each weighing 0.2.
    void Reset();
    WeatherType RandomizeWeather() const;
    // Copies FadeTime into every effect.
    void SetFadeTime();

    void UpdateComponent(float dayProgress, float deltaTime) override;
    void UpdateShaderProperties() override;
    void OnFrame() override;

    // The type last handed to the effects (Clear before the first pick).
    WeatherType CurrentType() const { return current_; }

private:
    WeatherType current_ = WeatherType::Clear;
};

}  // namespace Weather
