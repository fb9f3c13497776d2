// The game root's services manager.
#include "AppRoot/ApplicationManager.h"
#include "Architecture/Core/Controller/ControllersManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Architecture/Providers/Settings/SettingsCollection.h"
#include "Architecture/Providers/State/JsonPrefsDataSerializer.h"
#include "Services/Core/ServicesManager.h"
#include "Services/Core/ServicesManagerAccess.h"

namespace AppRoot {

namespace {
// Code below the root asks Services::Core::CurrentServicesManager() for the current root's manager.
[[maybe_unused]] const bool kServicesManagerSource = [] {
    Services::Core::SetCurrentServicesManagerSource([]() -> Services::Core::ServicesManager* {
        auto* root = ApplicationManager::Instance();
        return root ? root->ServicesManager() : nullptr;
    });
    return true;
}();
}  // namespace

// Over the bus, the settings collection and the controller registry, with service records as JSON
// in the preference store and no completion action. Building it starts the start-up run.
std::shared_ptr<Services::Core::ServicesManager> ApplicationManager::BuildServicesManager() {
    return std::make_shared<Services::Core::ServicesManager>(
        *EventManager(), SettingsCollection.get(), *ControllersManager(),
        std::make_shared<Architecture::State::Providers::JsonPrefsDataSerializer>());
}

}  // namespace AppRoot
