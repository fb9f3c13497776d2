/*
 * Looks up the authentication service on creation and listens to its connect state between
 * OnEnable and OnDisable. The service is held weakly, so each use locks it first and does nothing
 * once it is gone.
 */
#include "CodeLinked/ApplicationLoaders/SocialPanelUIController.h"

#include "Services/ConcreteServices/Native/Authentication/AuthenticationManager.h"
#include "Services/Core/ServicesManager.h"
#include "Services/Core/ServicesManagerAccess.h"

namespace CodeLinked::ApplicationLoaders {

using Services::ConcreteServices::Native::Authentication::AuthenticationManager;

void SocialPanelUIController::OnCreate() {
    // The lookup is not repeated, so the services manager must exist before this component is
    // created.
    if (auto* manager = Services::Core::CurrentServicesManager())
        _authenticationBehaviour = manager->GetService<AuthenticationManager>();
}

void SocialPanelUIController::OnEnable() {
    if (auto service = _authenticationBehaviour.lock())
        token_ = service->OnConnectStateChanged.Add(this, [this](bool s) { Play(s); });
}

void SocialPanelUIController::OnDisable() {
    if (auto service = _authenticationBehaviour.lock()) service->OnConnectStateChanged.Remove(token_);
}

void SocialPanelUIController::Play(bool /*state*/) {
    if (_tipAnimator) _tipAnimator->SetTrigger("Play");
}

}  // namespace CodeLinked::ApplicationLoaders
