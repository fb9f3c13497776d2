/*
 * Keeps an option list and a selected index in step with a caption label and image. A click
 * toggles the expanded flag, and Choose stores the picked index and closes the list. Changes to
 * the options, the index or the caption widgets are followed by RefreshShownValue, so the caption
 * follows the current state.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    options_ = std::move(options);
    // Clamps the old index to the new list without notifying: index 5 with 3 new options becomes
    // 2. Set returns early when the index still fits, so the refresh below is needed to show the
    // new option at that index.
    Set(value_, false);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options_.push_back(DropdownOption{t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
    int count = static_cast<int>(options_.size());
    int nv = count == 0 ? 0 : (v < 0 ? 0 : (v >= count ? count - 1 : v));
    if (nv == value_) return;
    value_ = nv;
    RefreshShownValue();
    if (notify) onValueChanged_.Invoke(value_);
}

void Dropdown::SetCaptionText(Text* t) {
    captionText_ = t;
    RefreshShownValue();
}
void Dropdown::SetCaptionImage(Image* i) {
    captionImage_ = i;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // With no options, index 0 fails the test, so the caption text is emptied and the image
    // disabled.
    const DropdownOption* o = value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
    if (Text* t = captionText_.Get()) t->SetText(o ? o->text : std::string());
    if (Image* i = captionImage_.Get()) {
        i->SetSprite(o ? o->image : nullptr);
        i->SetEnabled(o && o->image);
    }
}

void Dropdown::Show() {
    if (IsActiveAndEnabled() && IsInteractable()) expanded_ = true;
}

void Dropdown::Choose(int index) {
    // The value goes first, so change listeners run while the list still counts as expanded.
    SetValue(index);
    Hide();
}

void Dropdown::OnPointerClick(PointerData&) {
    if (expanded_)
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    expanded_ = false;
}

}  // namespace Engine
