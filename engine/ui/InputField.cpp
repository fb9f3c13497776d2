/*
 * Holds the text and focus of an input field and mirrors the text into a label and a placeholder.
 * Text changes, whether typed, deleted or assigned, pass through Set, which applies the limit,
 * refreshes the widgets and then notifies. Focus starts by activation or a click and ends in
 * DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace Engine {

void InputField::Set(const std::string& t, bool notify) {
    std::string v = (limit_ > 0 && static_cast<int>(t.size()) > limit_) ? t.substr(0, limit_) : t;
    if (v == text_) return;
    text_ = std::move(v);
    Refresh();
    if (notify) onValueChanged_.Invoke(text_);
}

void InputField::SetCharacterLimit(int n) {
    limit_ = n < 0 ? 0 : n;
    // Applies the new limit to the existing text: "hello" with limit 3 becomes "hel" and listeners
    // are told.
    Set(text_, true);
}

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    Refresh();
}
void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    Refresh();
}

void InputField::Refresh() {
    if (Text* t = textComponent_.Get()) t->SetText(text_);
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    Select();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the listeners run, so one that deactivates the field again does not raise a
    // second end-edit.
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

bool InputField::TypeText(const std::string& chars) {
    if (readOnly_) return false;
    for (char c : chars) {
        // Tested for each character, because a listener may have changed the text or the limit.
        if (limit_ > 0 && static_cast<int>(text_.size()) >= limit_) break;
        Set(text_ + c, true);
    }
    return true;
}

bool InputField::ProcessKey(const std::string& key) {
    if (!focused_) return false;
    if (key == "Return" || key == "Enter" || key == "KeypadEnter") {
        DeactivateInputField();
        return true;
    }
    if (key == "Backspace") {
        if (!readOnly_ && !text_.empty()) Set(text_.substr(0, text_.size() - 1), true);
        // Backspace counts as used even when the text is empty or read-only.
        return true;
    }
    return false;
}

void InputField::OnPointerClick(PointerData&) { ActivateInputField(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

}  // namespace Engine
