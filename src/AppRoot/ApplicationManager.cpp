/*
 * Sets up the game's root object and keeps its persistence driver in step with the open database.
 * Creation builds the services manager and the balance manager; after that, control enters through
 * the bus, where a serializer event makes the root build and install a new driver. The bus
 * subscription lasts from enable to disable.
 */
#include "AppRoot/ApplicationManager.h"

#include "Architecture/EventManager/EventManager.h"
#include "Architecture/Providers/Balance/BalanceManager.h"
#include "Architecture/Providers/Balance/JsonBalanceProvider.h"
#include "Architecture/Providers/ResourcesProvider/ResourcesManager.h"
#include "Architecture/Providers/Settings/SettingsCollection.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace AppRoot {

Engine::Ref<ApplicationManager> ApplicationManager::instance_;

void ApplicationManager::OnCreate() {
    // Set before the base step so that code run during creation can already reach the root through
    // Instance().
    instance_ = this;
    AbstractArchitectureManager::OnCreate();
}

void ApplicationManager::CreateServices() {
    // A missing collection is only logged: the services manager is still built, with a null
    // settings pointer.
    if (SettingsCollection) {
        ResourcesManager()->AddCollection(SettingsCollection);
    } else {
        Engine::Debug::LogError("[ApplicationManager] No SettingsCollection set", this);
    }
    // Until this assignment completes, ServicesManager() returns null, even to code called while
    // the manager is being built.
    servicesManager_ = BuildServicesManager();
}

void ApplicationManager::CreateManagers() {
    // Dereferences ModelManager(), so the model registry must exist before this runs.
    balanceManager_ = std::make_shared<Architecture::Providers::Balance::BalanceManager>(
        *ModelManager(), std::make_shared<Architecture::Providers::Balance::JsonBalanceProvider>());
}

void ApplicationManager::OnEnable() {
    if (EventManager()) EventManager()->SubscribeTo(this, &ApplicationManager::CreateSerializer);
}

void ApplicationManager::OnDisable() {
    if (EventManager()) EventManager()->UnSubscribeTo(this, &ApplicationManager::CreateSerializer);
}

void ApplicationManager::CreateSerializer(EventSerializerCreated&) {
    Engine::Debug::Log("Create Serialized");
    // the previous driver is released when the new one takes its place
    SetSerializerManager(BuildSerializerManager());
}

}  // namespace AppRoot

ENGINE_TYPE_AS(AppRootEventSerializerCreated, AppRoot::EventSerializerCreated, "AppRoot.EventSerializerCreated")
    .Implements<Architecture::EventManager::IEventData>();
