#pragma once
// The older sign-in service's controller: reports sign-in results and starts a sign-in that may
// prompt once.
#include "Services/ConcreteServices/Native/Authentication/AuthenticationService.h"
#include "Services/Core/IServiceController.h"
#include "Services/Core/ServiceController.h"

namespace Services::ConcreteServices::Native::Authentication {

SERVICE_CONTROLLER_INTERFACE(
    AuthenticationService, AuthenticationService,
    "Services.Core.IServiceController`1[Services.ConcreteServices.Native.Authentication.AuthenticationService]");

class AuthenticationController : public Core::ServiceController<AuthenticationService> {
public:
    AuthenticationController();
    ~AuthenticationController() override;

    Engine::Event<bool> OnConnecting;
    Engine::Event<bool> OnConnectStateChanged;  // true only for a present, successful result

    // Starts a sign-in (may prompt once); its result comes through the service's event.
    void Authorize();
    void ConnectStateHandler(const IAuthenticationService::Result& callback);

protected:
    void InjectHandler() override;

private:
    static Engine::Task<void> Connect(std::shared_ptr<AuthenticationService> service);
    Engine::EventToken stateToken_;
};

ENGINE_TYPE(AuthenticationController, "Services.ConcreteServices.Native.Authentication.AuthenticationController")
    .Implements<Architecture::Core::Controller::IController>()
    .Implements<Core::IServiceController<AuthenticationService>>();

}  // namespace Services::ConcreteServices::Native::Authentication
