/*
 * Attaches one shared reaction to each button present and records the tokens, so Unsubscribe can
 * detach exactly those listeners.
 */
#include "Game/UI/MoreInformationUIController.h"

namespace Scripts::UI::More {

void MoreInformationUIController::Subscribe() {
    UIController::Subscribe();
    // The listeners are added without an owner, so this handle makes a click do nothing once the
    // controller is gone.
    Engine::Ref<MoreInformationUIController> self(this);
    for (auto& button : _buttons)
        if (auto* b = button.Get())
            _tokens.emplace_back(button, b->OnClick().AddListener([self] {
                if (auto* more = self.Get()) more->NeedMoreInformation();
            }));
}

void MoreInformationUIController::Unsubscribe() {
    UIController::Unsubscribe();
    for (auto& [button, token] : _tokens)
        if (auto* b = button.Get()) b->OnClick().RemoveListener(token);
    _tokens.clear();
}

}  // namespace Scripts::UI::More
