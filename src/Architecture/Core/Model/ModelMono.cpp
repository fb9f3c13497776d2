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
    registry_ = root->ModelManagerPtr();
    root->ModelManager()->AddModel(*this);
}

void ModelMono::InjectCoreInternal(AbstractArchitectureManager& root) {
    registry_ = root.ModelManagerPtr();
    resources_ = root.ResourcesManagerPtr();
    Inject();
}

void ModelMono::OnDestroyed() {
    // The registry may already be gone when its root was torn down first.
    if (auto registry = registry_.lock()) registry->DestroyModel(*this);
    Unsubscribe();
}

}  // namespace Architecture::Core::Model
