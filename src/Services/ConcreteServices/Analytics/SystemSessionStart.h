#pragma once
// Pushed on the bus by the analytics service once it started successfully.
#include "Architecture/EventManager/IEventData.h"
#include "Services/Core/OutsideTypeNameAttribute.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Analytics {

struct SystemSessionStart : Architecture::EventManager::IEventData {};

ENGINE_TYPE(SystemSessionStart, "Services.ConcreteServices.Analytics.SystemSessionStart")
    .Implements<Architecture::EventManager::IEventData>()
    .Attribute(Core::OutsideTypeNameAttribute("System Session Start"));

}  // namespace Services::ConcreteServices::Analytics
