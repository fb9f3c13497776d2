#pragma once
// Switches a particle force field on (end range `endRange`) or off (end range 0).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Helpers {

class ParticleForceHelper : public Engine::Component {
public:
    void SetActive(bool state) {
        if (Engine::ParticleForceField* field = ForceField.Get())
            field->endRange = state ? static_cast<float>(endRange) : 0.0f;
    }

    Engine::Ref<Engine::ParticleForceField> ForceField;
    int endRange = 50;
};

ENGINE_TYPE(ParticleForceHelper, "Patterns.Portable.Helpers.ParticleForceHelper");

}  // namespace Patterns::Portable::Helpers
