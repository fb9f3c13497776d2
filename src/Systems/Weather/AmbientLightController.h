#pragma once
// The ambient light by the clock: UpdateComponent takes the ambient gradient at the day progress;
// UpdateShaderProperties makes it the engine's ambient light and its ambient-sky shader colour.
#include "Systems/Weather/AbstractWeatherComponent.h"
#include "engine/math/Color.h"
#include "engine/render/LineRendering.h"

namespace Weather {

class AmbientLightController : public AbstractWeatherComponent {
public:
    Engine::Color AmbientColor = Engine::Color::White();
    // Scene data.
    Engine::Gradient _ambientGradient;
    float AmbientPower = 1.0f;  // nothing reads it

    void UpdateComponent(float dayProgress, float deltaTime) override;
    void UpdateShaderProperties() override;
};

}  // namespace Weather
