#pragma once
// A plain model: state of one area, created on demand by the model registry for a type (as a rule the
// model type of a registering controller) and kept by the registry for the run.
//
// Registration runs Inject(root), then Initialize(), and Subscribe() from a routine of the root at the
// earliest in the next frame. Plain models are held by shared_ptr, so `this` can subscribe to the bus.
#include <memory>

#include "Architecture/Core/ArchitectureFwd.h"
#include "Architecture/Core/Model/IModel.h"

namespace Architecture::Core::Model {

class ModelManager;

class Model : public IModel, public std::enable_shared_from_this<Model> {
public:
    ~Model() override = default;

    void InjectCoreInternal(AbstractArchitectureManager& root) final;
    void Injected() override { Subscribe(); }
    void InitializeInternal() override { Initialize(); }

    // Steps game models override; empty here.
    virtual void Inject(AbstractArchitectureManager& /*root*/) {}
    virtual void Subscribe() {}
    virtual void UnSubscribe() {}
    virtual void Initialize() {}

protected:
    ModelManager* GetModelManager() const { return modelManager_; }
    Providers::ResourcesProvider::ResourcesManager* GetResourcesManager() const { return resourcesManager_; }
    // Hands a persisted model to the root's current driver to write its records at once; nothing for
    // other models. Without a driver a warning is logged and nothing is saved; a failed write is
    // logged. Never throws, so a model may save inside a bus delivery.
    void Serialize();

private:
    ModelManager* modelManager_ = nullptr;
    Providers::ResourcesProvider::ResourcesManager* resourcesManager_ = nullptr;
};

// A model without state, shared by controllers that need none.
class EmptyModel final : public Model {};

}  // namespace Architecture::Core::Model
