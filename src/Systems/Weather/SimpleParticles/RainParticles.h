#pragma once
// Rain by weather. First frame: the particle system of its own object, emission multiplier 0 (Reset
// takes the system too). UpdateComponent, with a system: Clear and Cloudy fade the emission multiplier
// toward 0 and the start colour toward (0, 0, 0, 0); LightRain and HeavyRain set 25 and 50 at once and
// fade the start colour toward opaque white; Foggy sets 0 at once and fades toward (0, 0, 0, 0). The
// start colour is read as one colour, faded per channel and written back.
#include "Systems/Weather/SimpleParticles/AbstractWeatherParticles.h"

namespace Weather::SimpleParticles {

class RainParticles : public AbstractWeatherParticles {
public:
    void Reset();
    void UpdateComponent(float dayProgress, float deltaTime) override;
    void UpdateShaderProperties() override {}
    void OnStart() override;
};

}  // namespace Weather::SimpleParticles
