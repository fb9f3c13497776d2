/*
 * Looks up the wind zone and property id again on each update, so a zone added or removed later is
 * noticed without a separate setup call.
 */
#include "Shaders/WindShaderProperty.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Shaders {

ENGINE_TYPE(WindShaderProperty, "Shaders.WindShaderProperty");

void WindShaderProperty::Initialize() {
    m_WindZone = Owner()->GetComponent<Engine::WindZone>();
    WindShaderID = Engine::Shader::PropertyToID(WindDirectionProperty);
}

void WindShaderProperty::UpdateWind() {
    Initialize();
    const Engine::WindZone* zone = m_WindZone.Get();
    if (!zone) return;
    const Engine::Vector3 direction = GetTransform().Forward();
    WindDirection = direction;
    const float base = zone->windMain * WindMultiplier;
    const float phase = Engine::Time::SceneTime() * zone->windPulseFrequency;
    // The two sines sum to about -1.54 to 1.54, so the pulse factor stays between 0.23 and 1.77.
    // At phase 0 it is 1: main 2, multiplier 1 and magnitude 0.5 give 2.5.
    WindStrength = base + zone->windPulseMagnitude * (2.0f + std::sin(phase) + std::sin(3.0f * phase)) * 0.5f;
    WindTurbulence = zone->windTurbulence * zone->windMain * WindMultiplier;
    WindDirection = direction * WindStrength;
    Engine::Shader::SetGlobalVector(WindShaderID, {WindDirection.x, WindDirection.y, WindDirection.z, WindTurbulence});
}

}  // namespace Shaders
