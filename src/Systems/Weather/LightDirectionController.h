#pragma once
// The sun by the clock, unless Override is set.
// UpdateComponent: SunTransform turned to the Euler angles (m_SunPhaseX, m_SunPhaseY, 0) at the day
// progress, its local position minus its forward; the sun light (when there is one) copies its world
// position and rotation and takes _lightGradient at the day progress as its colour.
// UpdateShaderProperties (when ShaderProperties exists): the sky's sun cloud colour = the light's colour.
#include "Systems/Weather/AbstractWeatherComponent.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/LineRendering.h"

namespace Weather {

class LightDirectionController : public AbstractWeatherComponent {
public:
    // Scene data.
    Engine::Gradient _lightGradient;
    Engine::Ref<Engine::Transform> SunTransform;
    Engine::Ref<Engine::Light> Sun;
    Engine::AnimationCurve m_SunPhaseX;  // degrees over the day
    Engine::AnimationCurve m_SunPhaseY;
    Engine::AnimationCurve m_SunPhaseZ;  // nothing reads it
    bool Override = false;

    void UpdateComponent(float dayProgress, float deltaTime) override;
    void UpdateShaderProperties() override;
};

}  // namespace Weather
