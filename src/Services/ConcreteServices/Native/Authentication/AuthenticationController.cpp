/*
 * Turns the service's sign-in results into a plain true or false event and starts sign-ins without
 * waiting for them.
 */
#include "Services/ConcreteServices/Native/Authentication/AuthenticationController.h"

namespace Services::ConcreteServices::Native::Authentication {

AuthenticationController::AuthenticationController() {
    OnConnecting.Add([](bool) {});
    OnConnectStateChanged.Add([](bool) {});
}

// The handler captures this, so it must be removed before the controller is gone; the token stays
// empty when no service was injected.
AuthenticationController::~AuthenticationController() {
    if (_service && stateToken_) _service->OnChangeAuthenticationState().Remove(stateToken_);
}

void AuthenticationController::InjectHandler() {
    Core::ServiceController<AuthenticationService>::InjectHandler();
    if (!_service) return;
    stateToken_ = _service->OnChangeAuthenticationState().Add(
        [this](IAuthenticationService::Result callback) { ConnectStateHandler(callback); });
}

void AuthenticationController::ConnectStateHandler(const IAuthenticationService::Result& callback) {
    // An empty result counts as false, just like an unsuccessful one.
    OnConnectStateChanged.Raise(callback.has_value() && callback->IsSuccess());
}

void AuthenticationController::Authorize() {
    if (_service) Connect(_service).Forget();
}

// Static, with the service held by value: the coroutine keeps the service alive and does not touch
// the controller while it is suspended.
Engine::Task<void> AuthenticationController::Connect(std::shared_ptr<AuthenticationService> service) {
    (void)co_await service->ConnectAsync(SignInInteractivity::CanPromptOnce);
}

}  // namespace Services::ConcreteServices::Native::Authentication
