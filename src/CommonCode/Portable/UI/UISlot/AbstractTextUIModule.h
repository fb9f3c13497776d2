#pragma once
// Base of the text modules: texts shown through a format ("{0}" unless set).
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "CommonCode/Portable/UI/UISlot/UIModule.h"

namespace Patterns::Portable::UI::UISlot {

class AbstractTextUIModule : public UIModule {
public:
    using UIModule::Initialize;

    std::string format = "{0}";

    // The array may be changed by subclasses that translate its elements.
    virtual void SetText(std::vector<std::string>& data) = 0;
    void SetText(std::vector<std::string>&& data) { SetText(data); }
    virtual void SetColor(const Engine::Color& color) = 0;
    virtual void SetFormat(const std::string& text) { format = text; }

    // The `text` and `color` write properties.
    void SetTextValue(const std::string& value) { SetText(std::vector<std::string>{value}); }
    void SetColorValue(const Engine::Color& value) { SetColor(value); }
};

}  // namespace Patterns::Portable::UI::UISlot
