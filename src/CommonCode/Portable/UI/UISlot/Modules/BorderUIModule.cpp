#include "CommonCode/Portable/UI/UISlot/Modules/BorderUIModule.h"

namespace Patterns::Portable::UI::UISlot::Modules {

std::vector<Engine::Color> BorderUIModule::DefaultTirColors() {
    return {
        {1, 1, 1, 1},
        {0.5f, 1.5f, 0.5f, 2},
        {1.5f, 1.421569f, 0.515686f, 2},
        {0.5f, 1.5f, 1.5f, 2},
        {0.5f, 1, 2, 2.5f},
        {0.5f, 0.5f, 1.5f, 2},
        {1.5f, 0.5f, 1.5f, 2},
        {1.666667f, 0.666667f, 0.666667f, 2.333333f},
        {1.75f, 0.75f, 0.75f, 2.5f},
        {1.5f, 0.5f, 0.5f, 2},
        {0.5f, 0.5f, 0.5f, 2},
    };
}

void BorderUIModule::Border(bool state, int tir) {
    if (!_border) return;
    _border->SetEnabled(state);
    if (state && tir > 0 && TirColors.size() >= 2)
        _border->SetColor(TirColors[static_cast<std::size_t>(tir) % TirColors.size()]);
}

void BorderUIModule::DefaultColor() {
    TirColors = DefaultTirColors();
    TirColors[4] = Engine::Color(0, 0.5f, 1.5f, 1.5f);
}

}  // namespace Patterns::Portable::UI::UISlot::Modules
