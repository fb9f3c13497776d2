#pragma once
// A single-line text field. Typing raises the changed list once per character; ending the edit
// (deactivating a focused field, or Return) raises the end-edit list with the text.
#include <string>

#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine {

class InputField : public Selectable, public IPointerClickHandler {
public:
    const std::string& GetText() const { return text_; }
    // Cut to the character limit; raises the changed list when the text changes.
    void SetText(const std::string& t) { Set(t, true); }
    void SetTextWithoutNotify(const std::string& t) { Set(t, false); }
    // 0 = no limit; counted in bytes (the game's fields hold plain text).
    int CharacterLimit() const { return limit_; }
    void SetCharacterLimit(int n);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    // The label that shows the text (kept equal to it), and the placeholder shown while it is empty.
    Text* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* t);
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* g);

    ResponseList<std::string>& OnValueChanged() { return onValueChanged_; }
    ResponseList<std::string>& OnEndEdit() { return onEndEdit_; }

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit when focused.
    void DeactivateInputField();
    // Appends characters one by one as a keyboard would; false when the field is read-only.
    bool TypeText(const std::string& chars);
    // Keys a focused field acts on: "Return", "Enter", "KeypadEnter" (end the edit), "Backspace".
    // Answers whether the key was used.
    bool ProcessKey(const std::string& key);

    void OnPointerClick(PointerData& data) override;
    void OnDisable() override;

private:
    void Set(const std::string& t, bool notify);
    void Refresh();

    std::string text_;
    int limit_ = 0;
    bool readOnly_ = false;
    bool focused_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    ResponseList<std::string> onValueChanged_;
    ResponseList<std::string> onEndEdit_;
};

}  // namespace Engine
