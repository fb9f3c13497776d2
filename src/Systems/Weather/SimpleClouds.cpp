/*
 * Fades the cloud look and the sun's intensity toward targets chosen by the weather type, then
 * sends the cloud values to the sky shader. UpdateComponent changes only the stored parameters and
 * the light; UpdateShaderProperties publishes the parameters, so the fade can advance many times
 * between two sends.
 */
#include "Systems/Weather/SimpleClouds.h"

#include <stdexcept>
#include <string>

#include "Systems/Weather/ShaderProperties.h"
#include "engine/render/Shader.h"
#include "engine/types/TypeRegistry.h"

namespace Weather {

ENGINE_TYPE(SimpleClouds, "Weather.SimpleClouds").Base<AbstractWeatherEffect>();

namespace {
struct CloudTargets {
    float density, sharpness, brightness, sunIntensity;
};
}  // namespace

void SimpleClouds::UpdateComponent(float dayProgress, float /*deltaTime*/) {
    m_CloudsColor = m_CloudsGradient.Evaluate(dayProgress);
    CloudTargets to{};
    switch (WeatherType) {
        case ::Weather::WeatherType::Clear: to = {1.0f, 5.0f, 1.0f, 1.0f}; break;
        case ::Weather::WeatherType::Cloudy: to = {2.0f, 2.0f, 0.75f, 0.75f}; break;
        case ::Weather::WeatherType::LightRain: to = {1.0f, 0.75f, 0.2f, 0.5f}; break;
        case ::Weather::WeatherType::HeavyRain: to = {2.0f, 0.35f, 0.2f, 0.1f}; break;
        // Leaves before the fades, but the colour above is already refreshed, so foggy clouds
        // still follow the time of day.
        case ::Weather::WeatherType::Foggy: return;
        default:
            throw std::out_of_range("SimpleClouds: weather type " + std::to_string(static_cast<int>(WeatherType)) +
                                    " is out of range");
    }
    Parameters.Density = Fade(Parameters.Density, to.density);
    Parameters.Sharpness = Fade(Parameters.Sharpness, to.sharpness);
    Parameters.Brightness = Fade(Parameters.Brightness, to.brightness);
    // The light's current intensity is the fade's starting point, so a value written to it
    // elsewhere shifts the fade.
    if (Engine::Light* light = DirectionLight.Get()) light->intensity = Fade(light->intensity, to.sunIntensity);
}

void SimpleClouds::UpdateShaderProperties() {
    ShaderProperties* properties = ShaderProperties::Instance();
    if (!properties) return;
    // The ids are 0 until looked up, and this call may come before the singleton's own first
    // frame.
    properties->Initialize();
    Engine::Shader::SetGlobalFloat(properties->CloudDensity, Parameters.Density);
    Engine::Shader::SetGlobalFloat(properties->CloudSharpness, Parameters.Sharpness);
    // Alpha is scaled too: the default colour (0.5, 0.5, 0.5, 1) at brightness 0.2 is sent as
    // (0.1, 0.1, 0.1, 0.2).
    const Engine::Color color = m_CloudsColor * Parameters.Brightness;
    Engine::Shader::SetGlobalColor(properties->CloudColor, color);
    Engine::Shader::SetGlobalColor(properties->MoonCloudColor, color);
}

}  // namespace Weather
