#pragma once
// The older sign-in service: forwards to an IAuthenticationService back-end. Not listed in the
// services settings; nothing in the game gives it a back-end.
#include <memory>

#include "Services/ConcreteServices/Native/Authentication/IAuthenticationService.h"
#include "Services/Core/AbstractService.h"

namespace Services::ConcreteServices::Native::Authentication {

class AuthenticationService : public Core::AbstractService {
public:
    bool IsNecessary() const override { return false; }
    void Inject(Core::ServicesManager& servicesManager,
                Architecture::EventManager::EventManager& eventManager) override;
    // Awaits the back-end's Initialize and takes over its state.
    Engine::Task<bool> Initialize() override;

    // The back-end's event (an empty one while there is none).
    Engine::Event<IAuthenticationService::Result>& OnChangeAuthenticationState();
    Engine::Task<IAuthenticationService::Result> ConnectAsync(SignInInteractivity interactivity);

    std::shared_ptr<IAuthenticationService> behaviour;

private:
    Engine::Event<IAuthenticationService::Result> noBehaviourEvent_;
};

ENGINE_TYPE(AuthenticationService, "Services.ConcreteServices.Native.Authentication.AuthenticationService")
    .Base<Core::AbstractService>();

}  // namespace Services::ConcreteServices::Native::Authentication
