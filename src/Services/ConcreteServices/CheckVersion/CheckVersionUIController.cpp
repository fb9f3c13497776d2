/*
 * Maps the service state to the visibility of the panel, the loading view and the fail panel.
 * Initialize applies the present state once, and the subscription repeats the mapping on each
 * change until Unsubscribe.
 */
#include "Services/ConcreteServices/CheckVersion/CheckVersionUIController.h"

namespace Services::ConcreteServices::CheckVersion {

void CheckVersionUIController::Initialize() {
    UIController::Initialize();
    // A loading view assigned beforehand is kept. The search comes before StateHandler so that the
    // present state already reaches a view found here.
    if (!_loadingView) _loadingView = Views::FindLoadingView(*this);
    if (CheckVersionController* controller = Controller())
        StateHandler(controller->State());
    else
        SetActive(false);
}

void CheckVersionUIController::StateHandler(Core::ServiceState state) {
    using Core::ServiceState;
    SetActive(state == ServiceState::Initialization || state == ServiceState::Failed);
    if (Views::LoadingView* loading = _loadingView.Get()) loading->SetActive(state == ServiceState::Initialization);
    if (Engine::SceneObject* fail = _failPanel.Get()) fail->SetActive(state == ServiceState::Failed);
}

void CheckVersionUIController::Subscribe() {
    UIController::Subscribe();
    CheckVersionController* controller = Controller();
    if (!controller || subscribed_) return;
    subscribed_ = true;
    Engine::Ref<CheckVersionUIController> self(this);
    stateToken_ = controller->OnChangeState().Add(this, [self](Core::ServiceState state) {
        if (self) self->StateHandler(state);
    });
}

void CheckVersionUIController::Unsubscribe() {
    UIController::Unsubscribe();
    if (!subscribed_) return;
    subscribed_ = false;
    // The controller is fetched again because it may be gone by now; then there is no event to
    // remove the token from.
    if (CheckVersionController* controller = Controller()) controller->OnChangeState().Remove(stateToken_);
}

}  // namespace Services::ConcreteServices::CheckVersion
