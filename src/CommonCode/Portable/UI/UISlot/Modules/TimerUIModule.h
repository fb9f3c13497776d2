/*
 * Holds a text reference; Set ignores its argument and leaves the text as it is.
 */
#pragma once
// A timer label; it shows nothing yet.
#include <stdexcept>

#include "engine/math/Color.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Text.h"
#include "CommonCode/Portable/UI/UISlot/UIModule.h"

namespace Patterns::Portable::UI::UISlot::Modules {

class TimerUIModule : public UIModule {
public:
    using UIModule::Initialize;

    Engine::Ref<Engine::Text> _text;

    void Set(const Engine::TimeSpan& /*data*/) {}
    // Control does not come back from this call, so a caller continues only where it catches the
    // std::logic_error.
    [[noreturn]] void SetColor(const Engine::Color& /*color*/) {
        throw std::logic_error("TimerUIModule::SetColor is not implemented");
    }
};

}  // namespace Patterns::Portable::UI::UISlot::Modules
