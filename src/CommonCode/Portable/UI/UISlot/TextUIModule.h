#pragma once
// Wraps a text label: texts through the format (or joined when there is none), a colour that can be
// restored on Clear.
#include <optional>

#include "engine/ui/Text.h"
#include "CommonCode/Portable/UI/UISlot/AbstractTextUIModule.h"

namespace Patterns::Portable::UI::UISlot {

class TextUIModule : public AbstractTextUIModule {
public:
    using AbstractTextUIModule::Initialize;
    using AbstractTextUIModule::SetText;

    Engine::Ref<Engine::Text> _text;
    std::optional<Engine::Color> defaultColor;

    Engine::Text* TextComponent() const { return _text.Get(); }

    void SetText(std::vector<std::string>& data) override;
    // Remembers the label's colour the first time, then sets it.
    void SetColor(const Engine::Color& color) override;
    // Empty text, and the remembered colour again.
    void Clear() override;
    // The label on this object, else the first in its children.
    void Reset() override;
};

}  // namespace Patterns::Portable::UI::UISlot
