#pragma once
// The game's architecture root, on the start-up scene and kept across scene loads.
//
//   auto* root = AppRoot::ApplicationManager::Instance();
//   root->EventManager()->PushEvent(MyEvent{});
//   root->ModelManager()->GetModel<CraftModel>();
//
// Creation: the instance is set, then the base step (keep across loads, base instance, registries),
// then CreateServices (settings collection registered, services manager built). Enabled, it answers
// every EventSerializerCreated by replacing its state persistence driver.
#include <memory>

#include "AppRoot/EventSerializerCreated.h"
#include "Architecture/Core/AbstractArchitectureManager.h"
#include "engine/core/Ref.h"

namespace Game::GameSetups {
class SettingsCollection;
}
namespace Services::Core {
class ServicesManager;
}
namespace Architecture::Providers::Balance {
class BalanceManager;
}

namespace AppRoot {

class ApplicationManager : public Architecture::Core::AbstractArchitectureManager {
public:
    static ApplicationManager* Instance() { return instance_.Get(); }

    // Set by the scene builder before the root's hooks run.
    std::shared_ptr<Game::GameSetups::SettingsCollection> SettingsCollection;

    Services::Core::ServicesManager* ServicesManager() const { return servicesManager_.get(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void CreateServices() override;
    void CreateEnvironment() override { AbstractArchitectureManager::CreateEnvironment(); }
    // The balance injector over the packaged "GoogleImporter" rows, before the first model registers.
    void CreateManagers() override;

    // Builders of the root's services manager and state persistence driver (virtual so tests can stand in).
    // Builds the ServicesManager from the bus, the settings collection, the controller registry, a new
    // JsonPrefsDataSerializer and no completion action.
    virtual std::shared_ptr<Services::Core::ServicesManager> BuildServicesManager();
    // Builds the driver over the model registry and a composite of the database serializers of the
    // current slot's game database.
    virtual std::shared_ptr<Architecture::Common::SerializerManager> BuildSerializerManager();

private:
    void CreateSerializer(EventSerializerCreated& message);

    static Engine::Ref<ApplicationManager> instance_;
    std::shared_ptr<Services::Core::ServicesManager> servicesManager_;
    std::shared_ptr<Architecture::Providers::Balance::BalanceManager> balanceManager_;
};

}  // namespace AppRoot
