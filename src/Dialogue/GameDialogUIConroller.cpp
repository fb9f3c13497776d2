/*
 * Fills one dialog panel and wires its two buttons. SetActions replaces the listeners, and both
 * buttons end in ClosePanel, which hides the panel through SetActive(false) and resets the
 * captions. Custom captions therefore have to be set again after each hide. Text, button and panel
 * references that are not set are skipped.
 */
#include "Dialogue/GameDialogUIConroller.h"

#include "Systems/Localization/LocalizationHelper.h"

namespace Dialogue {

using Systems::Localization::LocalizationHelper;

void GameDialogUIConroller::SetInfo(const std::string& title, const std::string& message, bool /*localize*/) {
    if (_titleText) _titleText->SetText(LocalizationHelper::GetDialogueLane(title));
    if (_messageText) _messageText->SetText(LocalizationHelper::GetDialogueLane(message));
}

void GameDialogUIConroller::SetActions(Action action, Action cancelAction) {
    if (CloseButton) {
        CloseButton->Owner()->SetActive(true);
        // Without this, a press would also run the callbacks of the dialog shown before.
        CloseButton->OnClick().RemoveAllListeners();
        if (cancelAction) {
            CloseButton->OnClick().AddListener(this, [this, cancelAction] {
                cancelAction();
                ClosePanel();
            });
        } else {
            CloseButton->OnClick().AddListener(this, [this] { ClosePanel(); });
        }
    }
    if (!ActionButton) return;
    // Without an action the old listeners stay on the hidden button; the next call that brings an
    // action removes them.
    if (!action) {
        ActionButton->Owner()->SetActive(false);
        return;
    }
    ActionButton->Owner()->SetActive(true);
    ActionButton->OnClick().RemoveAllListeners();
    // The action is copied into the listener, so it outlives this call, and it runs while the
    // panel is still open.
    ActionButton->OnClick().AddListener(this, [this, action] {
        action();
        ClosePanel();
    });
}

void GameDialogUIConroller::SetCancelText(const std::string& message) {
    if (CloseText) CloseText->SetText(LocalizationHelper::GetDialogueLane(message));
}

void GameDialogUIConroller::SetActionText(const std::string& message) {
    if (ActionText) ActionText->SetText(LocalizationHelper::GetDialogueLane(message));
}

void GameDialogUIConroller::SetActive(bool state) {
    if (Panel) Panel->SetActive(state);
    Owner()->SetActive(state);
    if (state) return;
    SetActionText("Ok");
    SetCancelText("Close");
}

}  // namespace Dialogue
