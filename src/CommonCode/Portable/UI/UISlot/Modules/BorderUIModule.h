#pragma once
// A frame coloured by item tier.
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "CommonCode/Portable/UI/UISlot/UIModule.h"

namespace Patterns::Portable::UI::UISlot::Modules {

class BorderUIModule : public UIModule {
public:
    using UIModule::Initialize;

    Engine::Ref<Engine::Image> _border;
    std::vector<Engine::Color> TirColors = DefaultTirColors();

    // Shows or hides the frame; when shown with a tier above 0 and at least two colours, the colour
    // is TirColors[tir mod count].
    void Border(bool state, int tir);
    void Clear() override { Border(false, 0); }
    // The authoring command: the default list with a deeper blue fifth colour.
    void DefaultColor();

    static std::vector<Engine::Color> DefaultTirColors();
};

}  // namespace Patterns::Portable::UI::UISlot::Modules
