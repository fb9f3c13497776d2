// A component model hands itself to its driver to write its records.
#include "Architecture/Core/Model/ModelMono.h"
#include "Architecture/Providers/SerializerManager.h"

namespace Architecture::Core::Model {

void ModelMono::Serialize() {
    if (auto* persisted = dynamic_cast<Common::ISerializable*>(this))
        if (serializerManager_) serializerManager_->Serialize(*persisted);
}

}  // namespace Architecture::Core::Model
