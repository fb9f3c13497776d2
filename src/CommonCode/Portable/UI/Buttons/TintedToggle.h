#pragma once
// Colours a toggle's label: Color when on, TintColor when off.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"

namespace Patterns::Portable::UI::Buttons {

class TintedToggle : public Engine::Component {
public:
    Engine::Ref<Engine::Toggle> ToggleButton;
    Engine::Ref<Engine::Graphic> Label;
    Engine::Color Color;
    Engine::Color TintColor{1, 1, 1, 1};

    void OnCreate() override;
    // The colour rule for the toggle's current state (the editor's validation step).
    void Setup();
    // Editor reset: the first text label below (inactive ones too), the toggle of this object.
    void Reset();

private:
    void Apply(bool on);
};

}  // namespace Patterns::Portable::UI::Buttons
