#pragma once
// Switches on the input system's enhanced multi-touch support when enabled, and again when disabled;
// it never switches it off.
#include "engine/core/Component.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Controlls {

class InputEnableBehaviour : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

ENGINE_TYPE(InputEnableBehaviour, "Patterns.Portable.Controlls.InputEnableBehaviour");

}  // namespace Patterns::Portable::Controlls
