#pragma once
// The analytics service's own bus contract of a named event whose public fields are its parameters
// (AnalyticsService::ProcessAnalyticsEvent). Unrelated to the game's marker
// Wrappers::Analytics::IAnalyticsEvent. No message implements it yet.
#include <string>

#include "Architecture/EventManager/IEventData.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Analytics {

class IAnalyticsEvent : public virtual Architecture::EventManager::IEventData {
public:
    virtual std::string Name() const = 0;
};

ENGINE_INTERFACE(IAnalyticsEvent, "Services.ConcreteServices.Analytics.IAnalyticsEvent")
    .Implements<Architecture::EventManager::IEventData>();

}  // namespace Services::ConcreteServices::Analytics
