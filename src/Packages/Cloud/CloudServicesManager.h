#pragma once
// The cloud saved-games service: not necessary, so the start-up never waits for it. It owns one
// back-end, always the platform game service's (GameServiceCloudBehaviour), made at injection over
// the sign-in service, which must come earlier in the services list.
//
// Initialize decides once, at its turn in the start-up: Success when the player is signed in and a
// back-end exists, else Failed (not retried).
#include <memory>

#include "Packages/Cloud/ICloudBehaviour.h"
#include "Services/ConcreteServices/Native/Authentication/AuthenticationManager.h"
#include "Services/Core/AbstractService.h"

namespace Packages::Cloud {

class CloudServicesManager : public Services::Core::AbstractService {
public:
    using AuthenticationManager = Services::ConcreteServices::Native::Authentication::AuthenticationManager;

    bool IsNecessary() const override { return false; }
    void Inject(Services::Core::ServicesManager& servicesManager,
                Architecture::EventManager::EventManager& eventManager) override;
    Engine::Task<bool> Initialize() override;

    const std::shared_ptr<ICloudBehaviour>& Behaviour() const { return _behaviour; }
    void SetBehaviour(std::shared_ptr<ICloudBehaviour> behaviour) { _behaviour = std::move(behaviour); }

    static std::shared_ptr<ICloudBehaviour> CreateBehaviour(std::shared_ptr<AuthenticationManager> authentication);

    // The cloud service of the current services manager; null without one.
    static std::shared_ptr<CloudServicesManager> Current();

private:
    std::shared_ptr<ICloudBehaviour> _behaviour;
    std::shared_ptr<AuthenticationManager> _authenticationManager;
};

ENGINE_TYPE(CloudServicesManager, "Packages.Cloud.CloudServicesManager").Base<Services::Core::AbstractService>();

}  // namespace Packages::Cloud
