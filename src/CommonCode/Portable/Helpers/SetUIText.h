#pragma once
// Shows a number or a text on a UI text (see TextSetter).
#include <string>

#include "CommonCode/Portable/Helpers/TextSetter.h"
#include "engine/core/Ref.h"

namespace Patterns::Portable::Helpers {

class SetUIText : public TextSetter {
public:
    using TextSetter::SetText;
    void SetText(const std::string& text) { Show(text); }
    // Editor reset: the text of its own object.
    void Reset();

    Engine::Ref<Engine::Text> _text;

protected:
    Engine::Text* Label() const override { return _text.Get(); }
};

}  // namespace Patterns::Portable::Helpers
