#include "Architecture/Core/Model/Model.h"

#include "Architecture/Common/Exceptions.h"
#include "Architecture/Core/AbstractArchitectureManager.h"
#include "engine/types/TypeRegistry.h"

namespace Architecture::Core::Model {

void Model::InjectCoreInternal(AbstractArchitectureManager& root) {
    modelManager_ = root.ModelManager();
    resourcesManager_ = root.ResourcesManager();
    Inject(root);
}

void Model::Serialize() {
    // The persistence contract belongs to the state persistence driver; it is found by its name.
    const Engine::TypeInfo* contract = Engine::TypeRegistry::FindByFullName("Architecture.Common.ISerializable");
    if (contract && Engine::TypeRegistry::IsA(typeid(*this), contract->Type()))
        throw NotImplementedException("A plain model cannot serialize itself");
}

}  // namespace Architecture::Core::Model

ENGINE_INTERFACE_AS(ArchitectureIModel, Architecture::Core::Model::IModel, "Architecture.Core.Model.IModel");
ENGINE_TYPE_AS(ArchitectureModel, Architecture::Core::Model::Model, "Architecture.Core.Model.Model")
    .Implements<Architecture::Core::Model::IModel>();
ENGINE_TYPE_AS(ArchitectureEmptyModel, Architecture::Core::Model::EmptyModel, "Architecture.Core.Model.EmptyModel")
    .Base<Architecture::Core::Model::Model>();
