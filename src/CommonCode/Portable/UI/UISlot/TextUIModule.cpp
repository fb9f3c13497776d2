/*
 * Drives an optional label: SetText, SetColor and Clear do nothing without one, apart from the
 * single error HasWidget logs.
 */
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"

#include <span>

#include "engine/core/SceneObject.h"
#include "engine/text/Format.h"

namespace Patterns::Portable::UI::UISlot {

void TextUIModule::SetText(std::vector<std::string>& data) {
    if (!HasWidget(_text.Get() != nullptr, "text")) return;
    // Without a format the parts are joined with no separator: "a" and "b" show as "ab".
    if (format.empty()) {
        std::string joined;
        for (const auto& s : data) joined += s;
        _text->SetText(std::move(joined));
        return;
    }
    std::vector<Engine::FormatArg> args(data.begin(), data.end());
    _text->SetText(Engine::FormatList(format, std::span<const Engine::FormatArg>(args)));
}

void TextUIModule::SetColor(const Engine::Color& color) {
    if (!HasWidget(_text.Get() != nullptr, "text")) return;
    // Must precede the colour change, and only the first call stores, so a second SetColor cannot
    // replace the original colour.
    if (!defaultColor) defaultColor = _text->GetColor();
    _text->SetColor(color);
}

void TextUIModule::Clear() {
    if (!HasWidget(_text.Get() != nullptr, "text")) return;
    _text->SetText("");
    if (defaultColor) _text->SetColor(*defaultColor);
}

void TextUIModule::Reset() {
    UIModule::Reset();
    _text = Owner()->GetComponentInChildren<Engine::Text>(true);
}

}  // namespace Patterns::Portable::UI::UISlot
