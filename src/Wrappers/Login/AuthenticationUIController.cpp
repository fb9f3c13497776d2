/*
 * Runs the menu's sign-in button against the current authentication service. A click goes to
 * Login, and the service's connection event comes back through ListenConnectResult to show or hide
 * the button. Both listeners are added in Subscribe and removed in Unsubscribe.
 */
#include "Wrappers/Login/AuthenticationUIController.h"

#include "Services/ConcreteServices/Native/Authentication/AuthenticationManager.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Wrappers::Login {

using Services::ConcreteServices::Native::Authentication::AuthenticationData;
using Services::ConcreteServices::Native::Authentication::AuthenticationState;
using Manager = Services::ConcreteServices::Native::Authentication::AuthenticationManager;

std::shared_ptr<Manager> AuthenticationUIController::AuthenticationManager() { return Manager::Current(); }

std::shared_ptr<AuthenticationData> AuthenticationUIController::Data() {
    auto service = AuthenticationManager();
    return service ? service->Data() : nullptr;
}

bool AuthenticationUIController::IsIncognito() {
    auto data = Data();
    // Without a service or its data this is false, so the button starts hidden.
    return data && data->IsIncognito == AuthenticationState::Incognito;
}

void AuthenticationUIController::Login() {
    auto service = AuthenticationManager();
    if (!service) {
        Engine::Debug::LogWarning("[AuthenticationUIController] No sign-in service", this);
        return;
    }
    Engine::Debug::Log("AuthenticationManager " + Engine::TypeRegistry::EnumName(service->Data()->IsIncognito));
    service->Unauthorize();
    // Read again after Unauthorize, so the choice follows the state that call leaves behind.
    if (IsIncognito()) {
        Engine::Debug::Log("AuthenticationManager.Authorize");
        service->Authorize();
    }
}

void AuthenticationUIController::OnCreate() {
    UIController::OnCreate();
    SetActive(IsIncognito());
}

void AuthenticationUIController::Subscribe() {
    UIController::Subscribe();
    if (Button) clickToken_ = Button->OnClick().AddListener(this, [this] { Login(); });
    if (auto service = AuthenticationManager()) {
        connectToken_ =
            service->OnConnectStateChanged.Add(this, [this](bool connected) { ListenConnectResult(connected); });
        // Remembers the service the token belongs to, since Current() may return another one by
        // the time of Unsubscribe. The weak pointer does not keep the service alive.
        subscribed_ = service;
    }
}

void AuthenticationUIController::Unsubscribe() {
    UIController::Unsubscribe();
    if (Button) Button->OnClick().RemoveListener(clickToken_);
    // If the service is already gone, lock() gives null and there is nothing to remove.
    if (auto service = subscribed_.lock()) service->OnConnectStateChanged.Remove(connectToken_);
    subscribed_.reset();
}

}  // namespace Wrappers::Login
