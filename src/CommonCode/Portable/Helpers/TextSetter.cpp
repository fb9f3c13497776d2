#include "CommonCode/Portable/Helpers/TextSetter.h"

#include "Architecture/Common/TypeNames.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/text/Invariant.h"

namespace Patterns::Portable::Helpers {

void TextSetter::SetText(int value) { Show(Engine::Invariant::FormatInt(value)); }
void TextSetter::SetText(float value) { Show(Engine::Invariant::FormatFloat(value)); }

void TextSetter::Clear() {
    if (Engine::Text* label = Label()) label->SetText({});
}

void TextSetter::DebugType() const {
    Engine::Text* label = Label();
    Engine::Debug::Log(label ? Architecture::SimpleTypeName(typeid(*label)) : std::string("None"), this);
}

void TextSetter::Show(const std::string& text) {
    Engine::Text* label = Label();
    if (!label) return;
    label->SetText(Format.empty() ? text : Engine::Format(Format, text));
}

}  // namespace Patterns::Portable::Helpers
