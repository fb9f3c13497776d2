#pragma once
// The storm: its `Storm` object is shown exactly while the weather is HeavyRain.
#include "Systems/Weather/SimpleParticles/AbstractWeatherParticles.h"
#include "engine/core/SceneObject.h"

namespace Weather::SimpleParticles {

class StormParticles : public AbstractWeatherParticles {
public:
    Engine::Ref<Engine::SceneObject> Storm;

    void UpdateComponent(float dayProgress, float deltaTime) override;
    void UpdateShaderProperties() override {}
};

}  // namespace Weather::SimpleParticles
