/*
 * Forwards each call to the behaviour and gives a defined answer when there is none: a failed
 * start, an event of its own or an empty result.
 */
#include "Services/ConcreteServices/Native/Authentication/AuthenticationService.h"

namespace Services::ConcreteServices::Native::Authentication {

void AuthenticationService::Inject(Core::ServicesManager& servicesManager,
                                   Architecture::EventManager::EventManager& eventManager) {
    if (behaviour) behaviour->Inject(servicesManager, eventManager);
}

Engine::Task<bool> AuthenticationService::Initialize() {
    if (!behaviour) {
        SetState(Core::ServiceState::Failed);
        co_return false;
    }
    // With this copy, the state read after the await comes from the behaviour that was
    // initialized, even if the member changes meanwhile.
    auto current = behaviour;
    bool result = co_await current->Initialize();
    SetState(current->State());
    co_return result;
}

Engine::Event<IAuthenticationService::Result>& AuthenticationService::OnChangeAuthenticationState() {
    return behaviour ? behaviour->OnChangeAuthenticationState() : noBehaviourEvent_;
}

Engine::Task<IAuthenticationService::Result> AuthenticationService::ConnectAsync(SignInInteractivity interactivity) {
    // A finished task with an empty result, which AuthenticationController::ConnectStateHandler
    // would report as false.
    if (!behaviour) return Engine::FromResult(IAuthenticationService::Result{});
    return behaviour->ConnectAsync(interactivity);
}

}  // namespace Services::ConcreteServices::Native::Authentication
