/*
 * Ties the cloud back-end to the start-up of the services. Inject finds the sign-in service and
 * builds the back-end over it; Initialize turns the two into the service state, so Inject has to
 * run first. Other code reaches the service through Current() and must expect null.
 */
#include "Packages/Cloud/CloudServicesManager.h"

#include "Packages/Cloud/GameServiceCloudBehaviour.h"
#include "Services/Core/ServicesManager.h"
#include "Services/Core/ServicesManagerAccess.h"
#include "engine/log/Debug.h"

namespace Packages::Cloud {

using Services::Core::ServiceState;

std::shared_ptr<CloudServicesManager> CloudServicesManager::Current() {
    auto* manager = Services::Core::CurrentServicesManager();
    return manager ? manager->GetService<CloudServicesManager>() : nullptr;
}

std::shared_ptr<ICloudBehaviour> CloudServicesManager::CreateBehaviour(
    std::shared_ptr<AuthenticationManager> authentication) {
    return std::make_shared<GameServiceCloudBehaviour>(std::move(authentication));
}

void CloudServicesManager::Inject(Services::Core::ServicesManager& servicesManager,
                                  Architecture::EventManager::EventManager&) {
    _authenticationManager = servicesManager.GetService<AuthenticationManager>();
    // The missing service is logged and the set-up goes on: the back-end is still made, but its
    // IsReady() stays false and Initialize ends in Failed.
    if (!_authenticationManager) Engine::Debug::LogError("[CloudServicesManager] AuthenticationService Missed!");
    _behaviour = CreateBehaviour(_authenticationManager);
}

Engine::Task<bool> CloudServicesManager::Initialize() {
    const bool signedIn = _authenticationManager && _authenticationManager->IsConnected();
    SetState(signedIn && _behaviour ? ServiceState::Success : ServiceState::Failed);
    co_return State() == ServiceState::Success;
}

}  // namespace Packages::Cloud
