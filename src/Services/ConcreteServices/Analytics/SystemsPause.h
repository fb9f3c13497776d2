#pragma once
// Pushed on the bus on every application pause change (SystemEventsController).
#include "Architecture/EventManager/IEventData.h"
#include "Services/Core/OutsideTypeNameAttribute.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Analytics {

struct SystemsPause : Architecture::EventManager::IEventData {
    SystemsPause() = default;
    explicit SystemsPause(bool state) : State(state) {}
    bool State = false;  // true: the application was paused
};

ENGINE_TYPE(SystemsPause, "Services.ConcreteServices.Analytics.SystemsPause")
    .Implements<Architecture::EventManager::IEventData>()
    .Attribute(Core::OutsideTypeNameAttribute("System Pause"))
    .Field("State", &SystemsPause::State);

}  // namespace Services::ConcreteServices::Analytics
