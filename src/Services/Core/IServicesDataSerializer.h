#pragma once
// The serializer the services manager keeps its service records with (the root passes one that
// stores JSON in the preference store). Records are objects of registered classes.
#include <memory>

#include "engine/types/TypeRegistry.h"

namespace Services::Core {

class IServicesDataSerializer {
public:
    virtual ~IServicesDataSerializer() = default;
    // The stored record of the type, or a new default one; null only for a stored null.
    virtual std::shared_ptr<void> Deserialize(const Engine::TypeInfo& type) = 0;
    virtual void Serialize(const void* data, const Engine::TypeInfo& type) = 0;
};

}  // namespace Services::Core
