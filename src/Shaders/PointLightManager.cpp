/*
 * Feeds the scene's point lights to the shaders through global arrays while at least one fire is
 * registered. Register and UnRegister change the fire list and call Refresh, which switches the
 * shader keyword and collects the lights again. OnFrame then uploads their current values, so
 * moving or flickering lights are followed without another Refresh.
 */
#include "Shaders/PointLightManager.h"

#include <algorithm>

#include "Shaders/GameFire.h"
#include "Systems/Weather/ShaderProperties.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/types/TypeRegistry.h"

namespace Shaders {

ENGINE_TYPE(PointLightManager, "Shaders.PointLightManager");

void PointLightManager::OnFrame() {
    if (_isActive) SetShader();
}

void PointLightManager::Register(GameFire* fire) {
    if (!fire) return;
    // A fire is listed once, so a single UnRegister removes it fully.
    if (std::find(_activeFires.begin(), _activeFires.end(), fire) != _activeFires.end()) return;
    _activeFires.emplace_back(fire);
    // Must come before Refresh, which collects point lights only and would pass over this one.
    if (Engine::Light* light = fire->_light.Get()) light->type = Engine::LightType::Point;
    Refresh();
}

void PointLightManager::UnRegister(GameFire* fire) {
    auto it = std::find(_activeFires.begin(), _activeFires.end(), fire);
    if (it != _activeFires.end()) _activeFires.erase(it);
    Refresh();
}

// Collects every point light found, not just those of the fires; one that appears later is missing
// until the next Refresh.
void PointLightManager::Refresh() {
    SetIsActive(!_activeFires.empty());
    _allLights.clear();
    for (Engine::Light* light : Engine::Runtime::Current().FindObjectsOfType<Engine::Light>())
        if (light->type == Engine::LightType::Point) _allLights.emplace_back(light);
}

void PointLightManager::SetIsActive(bool value) {
    // The keyword is touched only on a change, such as the first fire arriving or the last one
    // leaving.
    if (value == _isActive) return;
    _isActive = value;
    Weather::ShaderProperties::SetKeyword(Keyword, value);
}

void PointLightManager::SetShader() {
    for (std::size_t i = 0; i < LightCount; ++i) {
        // Lights beyond LightCount are ignored, in the order found. With one light, slot 0 carries
        // it and the later slots are zeroed, so no values of a former light linger. A reference
        // that yields null is zeroed too.
        const Engine::Light* light = i < _allLights.size() ? _allLights[i].Get() : nullptr;
        if (light) {
            const Engine::Vector3 p = light->GetTransform().Position();
            custom_VertexLightColor[i] = {light->color.r, light->color.g, light->color.b, light->color.a};
            custom_4LightPosX0[i] = p.x;
            custom_4LightPosY0[i] = p.y;
            custom_4LightPosZ0[i] = p.z;
            // The attenuation slot carries the plain intensity; the light's range is not used.
            custom_4LightAtten0[i] = light->intensity;
        } else {
            custom_VertexLightColor[i] = {0.0f, 0.0f, 0.0f, 0.0f};
            custom_4LightPosX0[i] = custom_4LightPosY0[i] = custom_4LightPosZ0[i] = custom_4LightAtten0[i] = 0.0f;
        }
    }
    Engine::Shader::SetGlobalVectorArray(Weather::ShaderKeyword::custom_VertexLightColor, custom_VertexLightColor);
    Engine::Shader::SetGlobalFloatArray(Weather::ShaderKeyword::custom_4LightPosX0, custom_4LightPosX0);
    Engine::Shader::SetGlobalFloatArray(Weather::ShaderKeyword::custom_4LightPosY0, custom_4LightPosY0);
    Engine::Shader::SetGlobalFloatArray(Weather::ShaderKeyword::custom_4LightPosZ0, custom_4LightPosZ0);
    Engine::Shader::SetGlobalFloatArray(Weather::ShaderKeyword::custom_4LightAtten0, custom_4LightAtten0);
}

}  // namespace Shaders
