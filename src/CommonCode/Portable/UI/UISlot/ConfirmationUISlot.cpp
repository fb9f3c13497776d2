#include "CommonCode/Portable/UI/UISlot/ConfirmationUISlot.h"

namespace Patterns::Portable::UI::UISlot {

void ConfirmationUISlot::SetCallback(ClickCallback onClickCallback, std::any onClickData) {
    OnClick.Clear();
    if (onClickCallback) OnClick.Add(std::move(onClickCallback));
    OnClickData = std::move(onClickData);
}

void ConfirmationUISlot::SetActive(bool /*state*/) {
    if (_confirmPanel) _confirmPanel->SetActive(true);
}

void ConfirmationUISlot::Confirm(bool state) {
    if (_confirmPanel) _confirmPanel->SetActive(false);
    if (state && !OnClick.Empty()) OnClick.Raise(SlotEntity(), OnClickData);
}

void ConfirmationUISlot::Clear() {
    UIModulesHandler::Clear();
    OnClick.Clear();
    OnClickData.reset();
    if (_confirmPanel) _confirmPanel->SetActive(false);
}

}  // namespace Patterns::Portable::UI::UISlot
