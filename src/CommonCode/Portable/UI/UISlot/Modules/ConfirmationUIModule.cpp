#include "CommonCode/Portable/UI/UISlot/Modules/ConfirmationUIModule.h"

#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"

namespace Patterns::Portable::UI::UISlot::Modules {

void ConfirmationUIModule::AskConfirm() {
    if (!DoAsk) {
        Answer(true);
        return;
    }
    if (_confirmButtons) _confirmButtons->SetActive(true);
    if (Description) Description->SetActive(false);
}

void ConfirmationUIModule::Answer(bool state) {
    if (_confirmButtons) _confirmButtons->SetActive(false);
    if (Description) Description->SetActive(true);
    if (!state || !_linkedSlot) return;
    if (ButtonUIModule* button = _linkedSlot->ButtonModule()) button->Click();
}

void ConfirmationUIModule::Reset() {
    SimpleUISlot::Reset();
    _linkedSlot = Owner()->GetComponent<SimpleUISlot>();
}

}  // namespace Patterns::Portable::UI::UISlot::Modules
