#pragma once
// A component model: a scene component that registers itself with the model registry in its creation
// hook (class order -54), runs Initialize() in its first-frame hook, and leaves the registry, then
// Unsubscribe(), in its destroy hook.
#include <memory>

#include "Architecture/Core/Model/IModel.h"
#include "Architecture/Providers/ExecutionOrderConstants.h"
#include "engine/core/Component.h"

namespace Architecture::Common {
class SerializerManager;
}
namespace Architecture::Providers::ResourcesProvider {
class ResourcesManager;
}

namespace Architecture::Core::Model {

class ModelManager;

class ModelMono : public Engine::Component, public IModel {
public:
    static constexpr int ExecutionOrder = Providers::ExecutionOrderConstants::ModelMono;

    void InjectCoreInternal(AbstractArchitectureManager& root) final;
    void Injected() final { Subscribe(); }
    void InitializeInternal() final {}

    void OnCreate() override;
    void OnStart() override { Initialize(); }
    void OnDestroyed() override;

    // Steps game models override; empty here.
    virtual void Inject() {}
    virtual void Initialize() {}
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}

protected:
    ModelManager* GetModelManager() const { return modelManager_; }
    Providers::ResourcesProvider::ResourcesManager* GetResourcesManager() const { return resourcesManager_; }
    // The root's driver current at injection (null when none existed yet).
    Common::SerializerManager* GetSerializerManager() const { return serializerManager_; }
    // Hands a persisted model to its driver to write its records; nothing for other models.
    void Serialize();

private:
    ModelManager* modelManager_ = nullptr;
    std::weak_ptr<ModelManager> registry_;
    Providers::ResourcesProvider::ResourcesManager* resourcesManager_ = nullptr;
    Common::SerializerManager* serializerManager_ = nullptr;
};

}  // namespace Architecture::Core::Model
