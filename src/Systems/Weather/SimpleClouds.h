#pragma once
// The clouds and the sun's brightness by weather.
//
// UpdateComponent: m_CloudsColor = the cloud gradient at the day progress; then Density, Sharpness,
// Brightness and the sun light's intensity fade toward the type's targets (Clear 1, 5, 1, 1; Cloudy 2,
// 2, 0.75, 0.75; LightRain 1, 0.75, 0.2, 0.5; HeavyRain 2, 0.35, 0.2, 0.1); Foggy keeps them where they
// are; any other value throws std::out_of_range.
// UpdateShaderProperties (when ShaderProperties exists): the ids refreshed; the sky's cloud density and
// sharpness; cloud colour and moon cloud colour = m_CloudsColor x Brightness (all four channels).
#include "Systems/Weather/AbstractWeatherEffect.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Light.h"
#include "engine/render/LineRendering.h"

namespace Weather {

class SimpleClouds : public AbstractWeatherEffect {
public:
    struct CloudParameters {
        float Density = 1.0f;
        float Sharpness = 3.0f;
        float Brightness = 1.0f;
        // Not sent anywhere.
        Engine::Vector2 Scale1{3.0f, 3.0f};
        Engine::Vector2 Scale2{7.0f, 7.0f};
    };

    // Scene data.
    Engine::Ref<Engine::Light> DirectionLight;
    Engine::Gradient m_CloudsGradient;
    Engine::Color m_CloudsColor{0.5f, 0.5f, 0.5f, 1.0f};
    CloudParameters Parameters;

    void UpdateComponent(float dayProgress, float deltaTime) override;
    void UpdateShaderProperties() override;
};

}  // namespace Weather
