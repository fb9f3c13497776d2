/*
 * Ties the view to its controller: the starting visibility is read from the state, and later
 * changes arrive by event. The controller has to be set before Initialize and Subscribe run, since
 * both skip their controller part without one.
 */
#include "Services/ConcreteServices/Native/Authentication/View/AuthenticationUIController.h"

namespace Services::ConcreteServices::Native::Authentication::View {

void AuthenticationUIController::Initialize() {
    UIController::Initialize();
    _loadingView = Views::FindLoadingView(*this);
    // The event reports changes only, so a state reached earlier must be read here.
    SetActive(controller_ && controller_->State() == Core::ServiceState::Success);
}

void AuthenticationUIController::Subscribe() {
    UIController::Subscribe();
    if (_incognitoButton)
        incognitoToken_ = _incognitoButton->OnClick().AddListener(this, [this] { IncognitoChoose(); });
    if (_notIncognitoButton)
        notIncognitoToken_ = _notIncognitoButton->OnClick().AddListener(this, [this] { NotIncognitoChoose(); });
    if (controller_) {
        stateToken_ =
            controller_->OnChangeState().Add(this, [this](Core::ServiceState state) { ChangeServiceState(state); });
        // Remembers which controller the token belongs to, as SetController may replace
        // controller_ before Unsubscribe.
        subscribed_ = controller_;
    }
}

void AuthenticationUIController::Unsubscribe() {
    UIController::Unsubscribe();
    if (_incognitoButton) _incognitoButton->OnClick().RemoveListener(incognitoToken_);
    if (_notIncognitoButton) _notIncognitoButton->OnClick().RemoveListener(notIncognitoToken_);
    if (auto controller = subscribed_.lock()) controller->OnChangeState().Remove(stateToken_);
    // Cleared so that a repeated Unsubscribe does not use the old token again.
    subscribed_.reset();
}

}  // namespace Services::ConcreteServices::Native::Authentication::View
