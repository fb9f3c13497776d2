#pragma once
// An analytics event as a bus message: any part pushes it on the root's event bus and the analytics
// service hands it unchanged to every analytics back-end.
#include <string>
#include <utility>
#include <vector>

#include "Architecture/EventManager/IEventData.h"
#include "Services/ConcreteServices/Analytics/AnalyticsParam.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Analytics {

class CompleteAnalyticsEvent : public Architecture::EventManager::IEventData {
public:
    CompleteAnalyticsEvent(std::string eventName, std::vector<AnalyticsParam> parameters)
        : eventName_(std::move(eventName)), parameters_(std::move(parameters)) {}

    const std::string& EventName() const { return eventName_; }
    const std::vector<AnalyticsParam>& Parameters() const { return parameters_; }

private:
    std::string eventName_;
    std::vector<AnalyticsParam> parameters_;
};

ENGINE_TYPE(CompleteAnalyticsEvent, "Services.ConcreteServices.Analytics.CompleteAnalyticsEvent")
    .Implements<Architecture::EventManager::IEventData>();

}  // namespace Services::ConcreteServices::Analytics
