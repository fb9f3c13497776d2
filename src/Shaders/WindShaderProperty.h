#pragma once
// Feeds the wind zone of its object to every shader as the global vector "_WindDirection": the
// object's forward direction times the pulsing strength, with the turbulence in w. Written every
// frame (and after each editor change); without a wind zone nothing is written.
//
//   strength   = main * WindMultiplier + pulseMagnitude * (2 + sin(t f) + sin(3 t f)) / 2
//   turbulence = turbulence * main * WindMultiplier
// with t the scene time in seconds and f the pulse frequency.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Light.h"

namespace Shaders {

class WindShaderProperty : public Engine::Component {
public:
    static constexpr const char* WindDirectionProperty = "_WindDirection";

    void OnFrame() override { UpdateWind(); }
    // Editor change: the same update.
    void OnValidate() { UpdateWind(); }
    // Binds the wind zone of the same object and the property id.
    void Initialize();

    Engine::Ref<Engine::WindZone> m_WindZone;
    Engine::Vector3 WindDirection;
    float WindStrength = 0.0f;
    float WindTurbulence = 0.0f;
    float WindMultiplier = 1.0f;
    int WindShaderID = 0;

private:
    void UpdateWind();
};

}  // namespace Shaders
