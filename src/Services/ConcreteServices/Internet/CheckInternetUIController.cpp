/*
 * Binds the internet panel to its controller: state changes decide what is visible, and the
 * buttons call back into the controller. Initialize shows the present state, Subscribe adds the
 * listeners together and Unsubscribe removes them, both guarded by one flag so that repeated calls
 * change nothing.
 */
#include "Services/ConcreteServices/Internet/CheckInternetUIController.h"

namespace Services::ConcreteServices::Internet {

void CheckInternetUIController::Initialize() {
    UIController::Initialize();
    if (!Controller()) {
        SetActive(false);
        return;
    }
    StateHandler(Controller()->State());
    if (!_loadingView) _loadingView = Views::FindLoadingView(*this);
}

void CheckInternetUIController::StateHandler(Core::ServiceState state) {
    if (Views::LoadingView* loading = _loadingView.Get())
        loading->SetActive(state == Core::ServiceState::Initialization);
    // While the check runs only the loading view is shown; on Success both are hidden.
    SetActive(state == Core::ServiceState::Failed);
}

void CheckInternetUIController::Subscribe() {
    UIController::Subscribe();
    CheckInternetController* controller = Controller();
    // Without a controller the buttons stay unbound too and the flag stays false, so a later
    // Subscribe can still bind everything.
    if (!controller || subscribed_) return;
    subscribed_ = true;
    Engine::Ref<CheckInternetUIController> self(this);
    if (_refreshButton)
        refreshToken_ = _refreshButton->OnClick().AddListener(this, [self] {
            if (self && self->Controller()) self->Controller()->Retry();
        });
    if (_quitButton)
        quitToken_ = _quitButton->OnClick().AddListener(this, [self] {
            if (self && self->Controller()) self->Controller()->Quit();
        });
    stateToken_ = controller->OnChangeState().Add(this, [self](Core::ServiceState state) {
        if (self) self->StateHandler(state);
    });
}

void CheckInternetUIController::Unsubscribe() {
    UIController::Unsubscribe();
    if (!subscribed_) return;
    subscribed_ = false;
    if (_refreshButton) _refreshButton->OnClick().RemoveListener(refreshToken_);
    if (_quitButton) _quitButton->OnClick().RemoveListener(quitToken_);
    if (CheckInternetController* controller = Controller()) controller->OnChangeState().Remove(stateToken_);
}

}  // namespace Services::ConcreteServices::Internet
