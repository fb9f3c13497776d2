#pragma once
// The architecture root: the one scene component that owns the framework's registries for the run.
// Its creation hook keeps its object across scene loads, makes it the instance and runs Initialize:
// CreateCore (resources, bus, models, controllers, views, in that order), then CreateEnvironment,
// CreateServices and CreateManagers. Class order -156: it is created before every other component.
#include <memory>

#include "Architecture/Core/ArchitectureFwd.h"
#include "Architecture/Providers/ExecutionOrderConstants.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Architecture::Core {

class AbstractArchitectureManager : public Engine::Component {
public:
    static constexpr int ExecutionOrder = Providers::ExecutionOrderConstants::AbstractArchitectureManager;

    // The root of the run (null before the first root is created and after it is destroyed).
    static AbstractArchitectureManager* Instance() { return instance_.Get(); }

    Model::ModelManager* ModelManager() const { return modelManager_.get(); }
    Controller::ControllersManager* ControllersManager() const { return controllersManager_.get(); }
    // Null until the view registry's seam builds one.
    View::UIManager* UIManager() const { return uiManager_.get(); }
    ::Architecture::EventManager::EventManager* EventManager() const { return eventManager_.get(); }
    // Null until a root step or a message builds the state persistence driver.
    Common::SerializerManager* SerializerManager() const { return serializerManager_.get(); }
    Providers::ResourcesProvider::ResourcesManager* ResourcesManager() const { return resourcesManager_.get(); }

    // Shared handles, for holders that must outlive a root's teardown safely.
    const std::shared_ptr<Controller::ControllersManager>& ControllersManagerPtr() const { return controllersManager_; }
    const std::shared_ptr<Model::ModelManager>& ModelManagerPtr() const { return modelManager_; }
    const std::shared_ptr<Providers::ResourcesProvider::ResourcesManager>& ResourcesManagerPtr() const {
        return resourcesManager_;
    }

    void OnCreate() override;

protected:
    AbstractArchitectureManager();
    ~AbstractArchitectureManager() override;

    virtual void Initialize();
    virtual void CreateEnvironment() {}
    virtual void CreateServices() = 0;
    virtual void CreateManagers() = 0;

    // Replaces the driver; the previous one is released.
    void SetSerializerManager(std::shared_ptr<Common::SerializerManager> manager);
    const std::shared_ptr<Common::SerializerManager>& SerializerManagerPtr() const { return serializerManager_; }

private:
    void CreateCore();
    // Seam of the view registry: builds the UIManager over the controller and resource registries and
    // the bus (null until the view registry exists).
    std::shared_ptr<View::UIManager> BuildUIManager();

    static Engine::Ref<AbstractArchitectureManager> instance_;

    std::shared_ptr<Providers::ResourcesProvider::ResourcesManager> resourcesManager_;
    std::shared_ptr<::Architecture::EventManager::EventManager> eventManager_;
    std::shared_ptr<Model::ModelManager> modelManager_;
    std::shared_ptr<Controller::ControllersManager> controllersManager_;
    std::shared_ptr<View::UIManager> uiManager_;
    std::shared_ptr<Common::SerializerManager> serializerManager_;
};

}  // namespace Architecture::Core
