#pragma once
// Hands up to four point lights of the scene to the program's shaders while at least one fire burns.
//
// Fires (`GameFire`) register while enabled. Each register and unregister refreshes the list of the
// scene's point lights (every enabled point light, in the engine's order). While a fire is
// registered, every frame writes the first four lights into the global arrays "custom_VertexLightColor"
// (colours), "custom_4LightPosX0/Y0/Z0" (world positions) and "custom_4LightAtten0" (intensities);
// missing slots, and lights destroyed since the last refresh, are zeros. The keyword
// "Olm_VERTEXLIGHT_ON" follows `IsActive`, switched only when it changes.
#include <array>
#include <vector>

#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/render/Shader.h"
#include "Systems/Weather/ShaderKeyword.h"

namespace Shaders {

class GameFire;

class PointLightManager : public Patterns::Portable::Singletons::SingletonMono<PointLightManager> {
public:
    static constexpr int LightCount = 4;
    static constexpr const char* Keyword = Weather::ShaderKeyword::VERTEXLIGHT_ON;

    void OnFrame() override;

    void Register(GameFire* fire);
    void UnRegister(GameFire* fire);
    void SetShader();

    bool IsActive() const { return _isActive; }
    const std::vector<Engine::Ref<GameFire>>& ActiveFires() const { return _activeFires; }
    const std::vector<Engine::Ref<Engine::Light>>& AllLights() const { return _allLights; }

    std::vector<Engine::ShaderVector> custom_VertexLightColor = std::vector<Engine::ShaderVector>(LightCount);
    std::vector<float> custom_4LightPosX0 = std::vector<float>(LightCount);
    std::vector<float> custom_4LightPosY0 = std::vector<float>(LightCount);
    std::vector<float> custom_4LightPosZ0 = std::vector<float>(LightCount);
    std::vector<float> custom_4LightAtten0 = std::vector<float>(LightCount);

private:
    void SetIsActive(bool value);
    void Refresh();

    bool _isActive = false;
    std::vector<Engine::Ref<GameFire>> _activeFires;
    std::vector<Engine::Ref<Engine::Light>> _allLights;
};

}  // namespace Shaders
