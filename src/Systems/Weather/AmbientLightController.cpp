/*
 * Keeps the sampled colour in AmbientColor between the two update steps, so publishing without a
 * new sample repeats the last colour, or white before the first.
 */
#include "Systems/Weather/AmbientLightController.h"

#include "engine/render/Light.h"
#include "engine/render/Shader.h"
#include "engine/types/TypeRegistry.h"

namespace Weather {

ENGINE_TYPE(AmbientLightController, "Weather.AmbientLightController").Base<AbstractWeatherComponent>();

void AmbientLightController::UpdateComponent(float dayProgress, float /*deltaTime*/) {
    AmbientColor = _ambientGradient.Evaluate(dayProgress);
}

void AmbientLightController::UpdateShaderProperties() {
    Engine::RenderSettings::ambientLight = AmbientColor;
    // Shaders get the same colour as the render settings.
    Engine::Shader::SetGlobalColor(Engine::Shader::PropertyToID(Engine::RenderSettings::AmbientSkyName), AmbientColor);
}

}  // namespace Weather
