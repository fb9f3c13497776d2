#include "CodeLinked/ApplicationLoaders/SocialPanelUIController.h"

#include "AppRoot/ApplicationManager.h"
#include "Services/ConcreteServices/Native/Authentication/AuthenticationManager.h"
#include "Services/Core/ServicesManager.h"

namespace CodeLinked::ApplicationLoaders {

using Services::ConcreteServices::Native::Authentication::AuthenticationManager;

void SocialPanelUIController::OnCreate() {
    auto* root = AppRoot::ApplicationManager::Instance();
    if (root && root->ServicesManager())
        _authenticationBehaviour = root->ServicesManager()->GetService<AuthenticationManager>();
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
