#pragma once
// The settings screen's hint switch: shows whether hints are on when enabled; a click writes the
// toggle's state through the hint controller (created on first use).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace UI::Helper {

class HelperToggle : public Engine::Component {
public:
    // Scene data.
    Engine::Ref<Engine::Toggle> _toggle;
    Engine::Ref<Engine::Component> _toggleSwap;  // its sprite swapper, not driven by code

    void OnEnable() override;
    void OnToggleClick();
};

}  // namespace UI::Helper
