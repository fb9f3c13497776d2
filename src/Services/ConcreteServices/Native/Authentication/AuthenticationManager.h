#pragma once
// The sign-in service: a necessary service whose start-up waits, a frame at a time, for the
// player's choice between signing in and staying incognito, and remembers it in AuthenticationData.
//
// - A restored Incognito choice passes at once; a restored Authorized one signs in without asking;
//   None waits until AuthorizeIsIncognito is called.
// - A failed sign-in sets the service Failed and the record None, so the start-up's retry waits for
//   a new choice.
// - Without a back-end that accepts the settings, Incognito still passes and a sign-in choice fails.
#include <memory>

#include "Services/ConcreteServices/Native/Authentication/AbstractAuthenticationBehaviour.h"
#include "Services/ConcreteServices/Native/Authentication/AuthenticationBehaviours.h"
#include "Services/ConcreteServices/Native/Authentication/AuthenticationData.h"
#include "Services/Core/AbstractService.h"
#include "Services/Core/ReferenceAttributes.h"

namespace Services::ConcreteServices::Native::Authentication {

class AuthenticationManager : public Core::AbstractService {
public:
    ~AuthenticationManager() override;

    bool IsNecessary() const override { return true; }
    void Inject(Core::ServicesManager& servicesManager,
                Architecture::EventManager::EventManager& eventManager) override;
    Engine::Task<bool> Initialize() override;

    // Signed in, as the back-end reports (false without a back-end).
    bool IsConnected() const { return _behaviour && _behaviour->IsConnected(); }
    bool IsLoading() const { return _behaviour && _behaviour->IsLoading(); }
    const std::shared_ptr<AuthenticationData>& Data() const { return _authenticationData; }
    const std::shared_ptr<AbstractAuthenticationBehaviour>& Behaviour() const { return _behaviour; }

    Engine::Event<bool> OnConnectStateChanged;  // true: signed in

    // The sign-in service of the current services manager; null without one.
    static std::shared_ptr<AuthenticationManager> Current();

    // The first registered back-end that accepts the settings; null when none does.
    static std::shared_ptr<AbstractAuthenticationBehaviour> CreateBehaviour(const Core::ServiceSettings* settings);

    // Records the player's choice: true Incognito, false Authorized.
    void AuthorizeIsIncognito(bool isIncognito);
    // Starts a sign-in unless one is running or the choice is already Authorized.
    void Authorize();
    // Signs out when signed in by choice and no sign-in is running.
    void Unauthorize();

    Engine::Task<Core::ServiceState> AsyncInitialize();

private:
    void RequestAccountSync(bool connected);
    void LoadingHandler(bool loading);

    Engine::Event<bool> OnConnecting;
    std::shared_ptr<AbstractAuthenticationBehaviour> _behaviour;
    Architecture::EventManager::EventManager* _eventManager = nullptr;
    Core::ServicesManager* _servicesManager = nullptr;
    std::shared_ptr<AuthenticationData> _authenticationData = std::make_shared<AuthenticationData>();
    Engine::EventToken resultToken_, loadingToken_;
};

ENGINE_TYPE(AuthenticationManager, "Services.ConcreteServices.Native.Authentication.AuthenticationManager")
    .Base<Core::AbstractService>()
    .Attribute(Core::ReferenceServiceAttribute("Authentication", true));

}  // namespace Services::ConcreteServices::Native::Authentication
