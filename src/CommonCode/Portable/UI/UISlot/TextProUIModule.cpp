/*
 * Passes values through the inherited format before they reach the label. The setters use Text
 * directly, so a label must be assigned or found by Initialize() first.
 */
#include "CommonCode/Portable/UI/UISlot/TextProUIModule.h"

#include <span>

#include "engine/core/SceneObject.h"
#include "engine/text/Format.h"

namespace Patterns::Portable::UI::UISlot {

void TextProUIModule::SetText(std::vector<std::string>& data) {
    std::vector<Engine::FormatArg> args(data.begin(), data.end());
    Text->SetText(Engine::FormatList(format, std::span<const Engine::FormatArg>(args)));
}

void TextProUIModule::SetText(int number) { Text->SetText(Engine::Format(format, number)); }

void TextProUIModule::SetObjectText(const std::string& objectText) {
    Text->SetText(Engine::Format(format, objectText));
}

void TextProUIModule::SetColor(const Engine::Color& color) { Text->SetColor(color); }

void TextProUIModule::Initialize() {
    // A label that is already assigned is kept; the search includes inactive children.
    if (!Text) Text = Owner()->GetComponentInChildren<Engine::Text>(true);
}

void TextProUIModule::Clear() {
    if (Text) Text->SetText("");
    if (Text) Text->SetColor(Engine::Color(1, 1, 1, 1));
}

void TextProUIModule::Reset() {
    UIModule::Reset();
    Initialize();
    // The designed text serves as the template: a label reading "Score {0}" shows "Score 5" after
    // SetText(5).
    format = Text && !Text->GetText().empty() ? Text->GetText() : "{0}";
}

}  // namespace Patterns::Portable::UI::UISlot
