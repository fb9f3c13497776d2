#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"

#include "engine/log/Debug.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"

namespace Patterns::Portable::UI::UISlot {

void ButtonUIModule::OnCreate() {
    UIModule::OnCreate();
    if (!_button) return;
    // Our own handler goes in only when the editor wired no click calls on the button.
    _button->OnClick().RemoveListener(listener_);
    listener_ = {};
    if (_button->OnClick().WiredCount() == 0) listener_ = _button->OnClick().AddListener(this, [this] { Click(); });
}

void ButtonUIModule::FindButton() { _button = Owner()->GetComponentInChildren<Engine::Button>(true); }

void ButtonUIModule::Reset() {
    UIModule::Reset();
    FindButton();
}

void ButtonUIModule::Initialize() {
    if (!_button) FindButton();
}

void ButtonUIModule::Clear() {
    onClick_.Clear();
    clickData.reset();
}

void ButtonUIModule::Click() {
    if (onClick_.Empty()) {
        Engine::Debug::LogWarning("Slot Click Null", this);
        return;
    }
    onClick_.Raise(SlotEntity(), clickData);
}

void ButtonUIModule::SetCallback(ClickCallback onClickCallback, std::any onClickData) {
    onClick_.Clear();
    if (onClickCallback) onClick_.Add(std::move(onClickCallback));
    clickData = std::move(onClickData);
}

void ButtonUIModule::SetInteractable(bool state) {
    if (!_button) return;
    _button->SetInteractable(state);
    _button->SetTransition(Engine::SelectableTransition::ColorTint);
}

}  // namespace Patterns::Portable::UI::UISlot
