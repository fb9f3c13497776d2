#pragma once
// The scene fog by weather, and the underwater look.
//
// - First frame: the engine's fog on. Enabled: SetUnderwater answers Swimming::OnUnderwaterChange.
// - Density targets: Clear 0.005, Cloudy 0.01, LightRain 0.02, HeavyRain 0.03, Foggy 0.04.
//   UpdateFog(progress) moves the engine's fog density toward the target by clamp01(progress).
// - UpdateComponent: above water UpdateFog(frame time / FadeTime); underwater UnderwaterColor = the
//   underwater gradient at the day progress. UpdateShaderProperties: underwater, fog colour =
//   UnderwaterColor.
// - SetUnderwater(state): fog on; the receiver shown exactly while underwater; the sky's fog mode none
//   underwater, colour above. Leaving: UpdateFog(1) (the weather's density at once). Entering: the
//   density UnderwaterDensity and the fog colour from the gradient at the clock's current percentage.
#include "Systems/Weather/AbstractWeatherEffect.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/render/LineRendering.h"

namespace Game::DayCycle {

class SimpleFog : public ::Weather::AbstractWeatherEffect {
public:
    bool IsUnderwater = false;
    float UnderwaterDensity = 0.17f;
    Engine::Color UnderwaterColor = Engine::Color::White();
    // Scene data.
    Engine::Gradient m_UnderwaterGradient;
    Engine::Ref<Engine::SceneObject> UnderwaterFogReciver;

    static float TargetDensity(::Weather::WeatherType type);
    void UpdateFog(float progress);
    void SetUnderwater(bool state);

    void UpdateComponent(float dayProgress, float deltaTime) override;
    void UpdateShaderProperties() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    Engine::EventToken underwaterToken_;
};

}  // namespace Game::DayCycle
