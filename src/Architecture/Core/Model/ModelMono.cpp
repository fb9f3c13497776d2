#include "Architecture/Core/Model/ModelMono.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Model/ModelManager.h"
#include "engine/log/Debug.h"

namespace Architecture::Core::Model {

void ModelMono::OnCreate() {
    AbstractArchitectureManager* root = AbstractArchitectureManager::Instance();
    if (!root || !root->ModelManager()) {
        Engine::Debug::LogError("[ModelMono] No architecture root for " + ToString(), this);
        return;
    }
    modelManager_ = root->ModelManager();
    registry_ = root->ModelManagerPtr();
    modelManager_->AddModel(*this);
}

void ModelMono::InjectCoreInternal(AbstractArchitectureManager& root) {
    modelManager_ = root.ModelManager();
    registry_ = root.ModelManagerPtr();
    resourcesManager_ = root.ResourcesManager();
    serializerManager_ = root.SerializerManager();
    Inject();
}

void ModelMono::OnDestroyed() {
    // The registry may already be gone when its root was torn down first.
    if (auto registry = registry_.lock()) registry->DestroyModel(*this);
    Unsubscribe();
}

}  // namespace Architecture::Core::Model
