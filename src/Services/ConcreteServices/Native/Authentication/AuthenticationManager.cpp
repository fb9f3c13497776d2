/*
 * Inject picks the back-end and restores the saved choice; Initialize subscribes to the back-end
 * and then waits for a choice and, if needed, a sign-in. Sign-in results come back through
 * RequestAccountSync, which sets both the service state and the record. The record is shared
 * state: the waiting loop polls it while AuthorizeIsIncognito writes it.
 */
#include "Services/ConcreteServices/Native/Authentication/AuthenticationManager.h"

#include "Services/Core/Fabric.h"
#include "Services/Core/ServicesManager.h"
#include "Services/Core/ServicesManagerAccess.h"
#include "engine/log/Debug.h"

namespace Services::ConcreteServices::Native::Authentication {

using Core::ServiceState;

// Both handlers capture this, and the back-end is shared and may outlive the service.
AuthenticationManager::~AuthenticationManager() {
    if (_behaviour) {
        _behaviour->OnConnectResult.Remove(resultToken_);
        _behaviour->OnConnecting.Remove(loadingToken_);
    }
}

std::shared_ptr<AuthenticationManager> AuthenticationManager::Current() {
    auto* manager = Core::CurrentServicesManager();
    return manager ? manager->GetService<AuthenticationManager>() : nullptr;
}

std::shared_ptr<AbstractAuthenticationBehaviour> AuthenticationManager::CreateBehaviour(
    const Core::ServiceSettings* settings) {
    std::shared_ptr<AbstractAuthenticationBehaviour> chosen;
    // There is no early exit: all back-ends are created, but once one accepts, InjectSettings is
    // not called on the rest.
    for (auto& behaviour : Core::Fabric::CreateAllInherited<AbstractAuthenticationBehaviour>())
        if (!chosen && behaviour->InjectSettings(settings)) chosen = behaviour;
    return chosen;
}

void AuthenticationManager::Inject(Core::ServicesManager& servicesManager,
                                   Architecture::EventManager::EventManager& eventManager) {
    _servicesManager = &servicesManager;
    _eventManager = &eventManager;
    const Core::ServiceSettings* settings =
        servicesManager.SettingsCollection()
            ? servicesManager.SettingsCollection()->GetServiceSettings<AuthenticationManager>()
            : nullptr;
    _behaviour = CreateBehaviour(settings);
    // Logged without returning, because the record is still needed for an incognito start.
    if (!_behaviour) Engine::Debug::LogError("AuthenticationManager: no sign-in back-end accepts the settings");
    _authenticationData = servicesManager.Deserialize<AuthenticationData>();
}

Engine::Task<bool> AuthenticationManager::Initialize() {
    // Subscribed once: the start-up initializes this service again after every failed sign-in.
    if (_behaviour && !resultToken_) {
        // Subscribed before the back-end's own Initialize, so a result raised during it is not
        // missed.
        resultToken_ = _behaviour->OnConnectResult.Add([this](bool connected) { RequestAccountSync(connected); });
        loadingToken_ = _behaviour->OnConnecting.Add([this](bool loading) { LoadingHandler(loading); });
    }
    if (_behaviour) co_await _behaviour->Initialize();
    ServiceState state = co_await AsyncInitialize();
    co_return state == ServiceState::Success;
}

Engine::Task<ServiceState> AuthenticationManager::AsyncInitialize() {
    // A call made while another waits for the choice returns at once, and Initialize then answers
    // false.
    if (State() == ServiceState::Initialization) co_return State();
    // Only a missing choice moves the state to Initialization; a restored one goes straight on.
    if (_authenticationData->IsIncognito == AuthenticationState::None) SetState(ServiceState::Initialization);
    while (_authenticationData->IsIncognito == AuthenticationState::None) co_await Engine::NextFrame{};
    if (_authenticationData->IsIncognito == AuthenticationState::Incognito) {
        SetState(ServiceState::Success);
        co_return State();
    }
    if (!_behaviour) {
        // Nothing can sign in: the choice is dropped and asked again.
        RequestAccountSync(false);
        co_return State();
    }
    // The result reaches RequestAccountSync through OnConnectResult, so the state returned after
    // the loop is the one that handler left.
    _behaviour->Connect();
    while (_behaviour->IsLoading()) co_await Engine::NextFrame{};
    co_return State();
}

// Writes only the record; the loop in AsyncInitialize notices it on a later frame and carries on.
void AuthenticationManager::AuthorizeIsIncognito(bool isIncognito) {
    _authenticationData->IsIncognito = isIncognito ? AuthenticationState::Incognito : AuthenticationState::Authorized;
}

// The record stays as it is until the result arrives, so a failed attempt by an incognito player
// ends with None.
void AuthenticationManager::Authorize() {
    if (_behaviour && _authenticationData->IsIncognito != AuthenticationState::Authorized && !_behaviour->IsLoading())
        _behaviour->Connect();
}

void AuthenticationManager::Unauthorize() {
    if (_behaviour && _authenticationData->IsIncognito == AuthenticationState::Authorized && !_behaviour->IsLoading()) {
        // Set before Disconnect, because a false result raised by it runs RequestAccountSync,
        // which replaces Incognito with None and sets the service Failed.
        _authenticationData->IsIncognito = AuthenticationState::Incognito;
        _behaviour->Disconnect();
    }
}

// State and record are updated before the event, so listeners read the new values. For example,
// false gives Failed and None, and the next AsyncInitialize waits for a choice again.
void AuthenticationManager::RequestAccountSync(bool connected) {
    SetState(connected ? ServiceState::Success : ServiceState::Failed);
    _authenticationData->IsIncognito = connected ? AuthenticationState::Authorized : AuthenticationState::None;
    OnConnectStateChanged.Raise(connected);
}

void AuthenticationManager::LoadingHandler(bool loading) { OnConnecting.Raise(loading); }

}  // namespace Services::ConcreteServices::Native::Authentication
