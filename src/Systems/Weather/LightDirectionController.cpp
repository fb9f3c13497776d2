/*
 * Drives the sun's direction and light colour from the day progress, then publishes that colour to
 * the sky shader. UpdateComponent must run before UpdateShaderProperties, because the light's own
 * colour field carries the value between them.
 */
#include "Systems/Weather/LightDirectionController.h"

#include "Systems/Weather/ShaderProperties.h"
#include "engine/render/Shader.h"
#include "engine/types/TypeRegistry.h"

namespace Weather {

ENGINE_TYPE(LightDirectionController, "Weather.LightDirectionController").Base<AbstractWeatherComponent>();

void LightDirectionController::UpdateComponent(float dayProgress, float /*deltaTime*/) {
    if (Override) return;
    Engine::Transform* sun = SunTransform.Get();
    if (sun) {
        sun->SetEulerAngles({m_SunPhaseX.Evaluate(dayProgress), m_SunPhaseY.Evaluate(dayProgress), 0.0f});
        // Must follow the rotation, since Forward() depends on it. The sun ends up one local unit
        // from its parent's origin.
        sun->SetLocalPosition(-sun->Forward());
    }
    Engine::Light* light = Sun.Get();
    if (!light) return;
    if (sun) {
        light->GetTransform().SetPosition(sun->Position());
        light->GetTransform().SetRotation(sun->Rotation());
    }
    // Needs only the light, so the colour still follows the day when SunTransform is empty.
    light->color = _lightGradient.Evaluate(dayProgress);
}

void LightDirectionController::UpdateShaderProperties() {
    if (Override) return;
    const Engine::Light* light = Sun.Get();
    ShaderProperties* properties = ShaderProperties::Instance();
    if (!light || !properties) return;
    Engine::Shader::SetGlobalColor(properties->SunCloudColor, light->color);
}

}  // namespace Weather
