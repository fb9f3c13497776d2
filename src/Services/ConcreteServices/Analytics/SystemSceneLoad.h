#pragma once
// Pushed on the bus for every loaded scene (additive loads too), by AnalyticsHelperComponent.
#include <string>

#include "Architecture/EventManager/IEventData.h"
#include "Services/Core/OutsideTypeNameAttribute.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Analytics {

struct SystemSceneLoad : Architecture::EventManager::IEventData {
    SystemSceneLoad() = default;
    explicit SystemSceneLoad(std::string name) : sceneName(std::move(name)) {}
    std::string sceneName;
};

ENGINE_TYPE(SystemSceneLoad, "Services.ConcreteServices.Analytics.SystemSceneLoad")
    .Implements<Architecture::EventManager::IEventData>()
    .Attribute(Core::OutsideTypeNameAttribute("System Scene Load"))
    .Field("sceneName", &SystemSceneLoad::sceneName);

}  // namespace Services::ConcreteServices::Analytics
