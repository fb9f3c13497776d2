// A component model hands itself to the root's current driver to write its records.
#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Model/ModelMono.h"
#include "Architecture/Providers/SerializerManager.h"

namespace Architecture::Core::Model {

Common::SerializerManager* ModelMono::GetSerializerManager() const {
    AbstractArchitectureManager* root = AbstractArchitectureManager::Instance();
    return root ? root->SerializerManager() : nullptr;
}

void ModelMono::Serialize() {
    if (auto* persisted = dynamic_cast<Common::ISerializable*>(this))
        if (Common::SerializerManager* driver = GetSerializerManager()) driver->Serialize(*persisted);
}

}  // namespace Architecture::Core::Model
