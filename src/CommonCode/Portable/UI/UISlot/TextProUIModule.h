#pragma once
// Wraps a rich text label: texts, a number or an object's text form through the format.
#include "engine/ui/Text.h"
#include "CommonCode/Portable/UI/UISlot/AbstractTextUIModule.h"

namespace Patterns::Portable::UI::UISlot {

class TextProUIModule : public AbstractTextUIModule {
public:
    using AbstractTextUIModule::Initialize;
    using AbstractTextUIModule::SetText;

    Engine::Ref<Engine::Text> Text;

    void SetText(std::vector<std::string>& data) override;
    void SetText(int number);
    void SetObjectText(const std::string& objectText);
    void SetColor(const Engine::Color& color) override;
    void Initialize() override;
    // Empty text and white.
    void Clear() override;
    // As Initialize(), then the format becomes the label's current text ("{0}" when empty).
    void Reset() override;
};

}  // namespace Patterns::Portable::UI::UISlot
