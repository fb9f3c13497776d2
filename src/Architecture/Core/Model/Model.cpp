#include "Architecture/Core/Model/Model.h"

#include <exception>
#include <string>

#include "Architecture/Common/Exceptions.h"
#include "Architecture/Common/TypeNames.h"
#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Providers/SerializerManager.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Architecture::Core::Model {

void Model::InjectCoreInternal(AbstractArchitectureManager& root) {
    modelManager_ = root.ModelManager();
    resourcesManager_ = root.ResourcesManager();
    Inject(root);
}

void Model::Serialize() {
    auto* persisted = dynamic_cast<Common::ISerializable*>(this);
    if (!persisted) return;
    // The driver is asked of the root at each use: the root replaces it whenever a slot opens, and a
    // model may save before it is registered.
    AbstractArchitectureManager* root = AbstractArchitectureManager::Instance();
    Common::SerializerManager* driver = root ? root->SerializerManager() : nullptr;
    if (!driver) {
        Engine::Debug::LogWarning("[Model] No persistence driver: " + FullTypeName(typeid(*this)) + " is not saved");
        return;
    }
    try {
        driver->Serialize(*persisted);
    } catch (const std::exception& e) {
        // Saves run inside bus deliveries; a failed write is reported, never thrown into the raiser.
        Engine::Debug::LogError("[Model] Saving " + FullTypeName(typeid(*this)) + " failed: " + e.what());
    }
}

}  // namespace Architecture::Core::Model

ENGINE_INTERFACE_AS(ArchitectureIModel, Architecture::Core::Model::IModel, "Architecture.Core.Model.IModel");
ENGINE_TYPE_AS(ArchitectureModel, Architecture::Core::Model::Model, "Architecture.Core.Model.Model")
    .Implements<Architecture::Core::Model::IModel>();
ENGINE_TYPE_AS(ArchitectureEmptyModel, Architecture::Core::Model::EmptyModel, "Architecture.Core.Model.EmptyModel")
    .Base<Architecture::Core::Model::Model>();
