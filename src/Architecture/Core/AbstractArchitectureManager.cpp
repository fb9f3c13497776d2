/*
 * Brings the framework's registries up from the component's creation hook and leaves services and
 * managers to the derived root. The registries are shared objects, so one whose handle is held
 * elsewhere outlives the root.
 */
#include "Architecture/Core/AbstractArchitectureManager.h"

#include "Architecture/Core/Controller/ControllersManager.h"
#include "Architecture/Core/Model/ModelManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Architecture/Providers/ResourcesProvider/ResourcesManager.h"
#include "engine/core/Runtime.h"

namespace Architecture::Core {

Engine::Ref<AbstractArchitectureManager> AbstractArchitectureManager::instance_;

AbstractArchitectureManager::AbstractArchitectureManager() = default;
AbstractArchitectureManager::~AbstractArchitectureManager() = default;

// The instance is set before Initialize because plain controllers look up Instance() in their
// constructors; a controller built while it is unset logs an error and stays unregistered.
void AbstractArchitectureManager::OnCreate() {
    Engine::Runtime::Current().KeepAcrossLoads(Owner());
    instance_ = this;
    Initialize();
}

void AbstractArchitectureManager::Initialize() {
    CreateCore();
    CreateEnvironment();
    CreateServices();
    CreateManagers();
}

// Each registry comes after those it takes: the controller registry shares the model registry and
// the bus, and the view registry is given plain pointers that would still be null if it were built
// earlier.
void AbstractArchitectureManager::CreateCore() {
    resourcesManager_ = std::make_shared<Providers::ResourcesProvider::ResourcesManager>();
    eventManager_ = std::make_shared<::Architecture::EventManager::EventManager>();
    modelManager_ = std::make_shared<Model::ModelManager>(*this);
    controllersManager_ = std::make_shared<Controller::ControllersManager>(modelManager_, eventManager_);
    uiManager_ = BuildUIManager();
}

// A raw pointer from SerializerManager() does not keep the old driver alive, so it must be fetched
// again after a replacement.
void AbstractArchitectureManager::SetSerializerManager(std::shared_ptr<Common::SerializerManager> manager) {
    serializerManager_ = std::move(manager);
}

}  // namespace Architecture::Core
