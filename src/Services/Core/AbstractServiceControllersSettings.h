#pragma once
// The settings asset that lists the candidate service-controller classes.
#include <vector>

#include "Architecture/Providers/Settings/ScriptableSettings.h"
#include "engine/types/TypeRegistry.h"

namespace Services::Core {

class AbstractServiceControllersSettings : public Game::GameSetups::ScriptableSettings {
public:
    using ScriptableSettings::ScriptableSettings;
    virtual std::vector<const Engine::TypeInfo*> ServiceControllerTypes() const = 0;
};

}  // namespace Services::Core
