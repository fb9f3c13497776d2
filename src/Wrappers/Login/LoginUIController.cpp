#include "Wrappers/Login/LoginUIController.h"

#include "Services/ConcreteServices/Native/Authentication/AuthenticationManager.h"
#include "Services/Core/ServicesManager.h"
#include "Services/Core/ServicesManagerAccess.h"
#include "engine/log/Debug.h"

namespace Wrappers::Login {

using Services::ConcreteServices::Native::Authentication::AuthenticationManager;
using Services::ConcreteServices::Native::Authentication::AuthenticationState;

AuthenticationManager* LoginUIController::Service() {
    auto* manager = Services::Core::CurrentServicesManager();
    return manager ? manager->GetService<AuthenticationManager>().get() : nullptr;
}

bool LoginUIController::IsDone() const {
    AuthenticationManager* service = Service();
    if (!service) return false;
    if (service->IsConnected()) return true;
    return service->Data() && service->Data()->IsIncognito == AuthenticationState::Incognito;
}

void LoginUIController::SetActive(bool state) {
    if (_panel) _panel->SetActive(state);
}

void LoginUIController::SignIn() {
    if (AuthenticationManager* service = Service())
        service->AuthorizeIsIncognito(false);
    else
        Engine::Debug::LogWarning("[LoginUIController] No sign-in service", this);
}

void LoginUIController::PlayIncognito() {
    if (AuthenticationManager* service = Service())
        service->AuthorizeIsIncognito(true);
    else
        Engine::Debug::LogWarning("[LoginUIController] No sign-in service", this);
}

void LoginUIController::OnEnable() {
    if (signInButton) signInToken_ = signInButton->OnClick().AddListener(this, [this] { SignIn(); });
    if (_incognitoButton) incognitoToken_ = _incognitoButton->OnClick().AddListener(this, [this] { PlayIncognito(); });
}

void LoginUIController::OnDisable() {
    if (signInButton) signInButton->OnClick().RemoveListener(signInToken_);
    if (_incognitoButton) _incognitoButton->OnClick().RemoveListener(incognitoToken_);
}

}  // namespace Wrappers::Login
