#pragma once
// A component model: a scene component that registers itself with the model registry in its creation
// hook (class order -54), runs Initialize() in its first-frame hook, and leaves the registry, then
// Unsubscribe(), in its destroy hook.
//
// The model holds none of the root's parts: the registries are reached through handles that read
// null once the root is gone, and the state persistence driver is asked of the root at each use,
// since the root replaces it whenever a slot database opens.
#include <memory>

#include "Architecture/Core/ArchitectureFwd.h"
#include "Architecture/Core/Model/IModel.h"
#include "Architecture/Providers/ExecutionOrderConstants.h"
#include "engine/core/Component.h"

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
    // The registries of the root the model registered with (null once that root is gone). Use the
    // pointer at once; do not keep it.
    ModelManager* GetModelManager() const { return registry_.lock().get(); }
    Providers::ResourcesProvider::ResourcesManager* GetResourcesManager() const { return resources_.lock().get(); }
    // The root's current driver (null while none exists).
    Common::SerializerManager* GetSerializerManager() const;
    // Hands a persisted model to the current driver to write its records; nothing for other models
    // or while no driver exists.
    void Serialize();

private:
    std::weak_ptr<ModelManager> registry_;
    std::weak_ptr<Providers::ResourcesProvider::ResourcesManager> resources_;
};

}  // namespace Architecture::Core::Model
