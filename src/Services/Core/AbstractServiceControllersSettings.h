#pragma once
// The settings asset that lists the candidate service-controller classes.
#include <vector>

#include "engine/types/TypeRegistry.h"

namespace Services::Core {

class AbstractServiceControllersSettings {
public:
    virtual ~AbstractServiceControllersSettings() = default;
    virtual std::vector<const Engine::TypeInfo*> ServiceControllerTypes() const = 0;
};

}  // namespace Services::Core
