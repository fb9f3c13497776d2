/*
 * Shows the panel according to the service's state and forwards its two buttons. The listeners
 * have different lifetimes: the button listeners come and go with Subscribe and Unsubscribe, while
 * the state listener outlives Unsubscribe, so a later Failed state can still activate the panel.
 */
#include "Services/ConcreteServices/CheckSpace/CheckSpaceUIController.h"

#include "engine/io/App.h"

namespace Services::ConcreteServices::CheckSpace {

void CheckSpaceUIController::Exit() { Engine::App::Quit(); }

void CheckSpaceUIController::Subscribe() {
    UIController::Subscribe();
    CheckSpaceController* controller = Controller();
    if (!controller) return;
    // The listeners test this reference before use, so a call that arrives after the view is gone
    // does nothing.
    Engine::Ref<CheckSpaceUIController> self(this);
    // The state listener stays from the first subscription until the panel is destroyed.
    if (stateSource_ != controller) {
        stateSource_ = controller;
        stateToken_ = controller->OnChangeState().Add(this, [self](Core::ServiceState state) {
            if (self) self->SetActive(state == Core::ServiceState::Failed);
        });
    }
    // A repeated Subscribe must not add the button listeners again, or one click would be handled
    // twice.
    if (buttonsBound_) return;
    buttonsBound_ = true;
    if (_retryButton)
        retryToken_ = _retryButton->OnClick().AddListener(this, [self] {
            if (self && self->Controller()) self->Controller()->Retry();
        });
    if (_exitButton)
        exitToken_ = _exitButton->OnClick().AddListener(this, [self] {
            if (self) self->Exit();
        });
}

void CheckSpaceUIController::Unsubscribe() {
    UIController::Unsubscribe();
    if (!buttonsBound_) return;
    buttonsBound_ = false;
    if (_retryButton) _retryButton->OnClick().RemoveListener(retryToken_);
    if (_exitButton) _exitButton->OnClick().RemoveListener(exitToken_);
}

void CheckSpaceUIController::OnDestroyed() {
    // Only while the controller still exists (Controller() reads null once it is released).
    if (stateSource_ && Controller() == stateSource_) stateSource_->OnChangeState().Remove(stateToken_);
    stateSource_ = nullptr;
}

}  // namespace Services::ConcreteServices::CheckSpace
