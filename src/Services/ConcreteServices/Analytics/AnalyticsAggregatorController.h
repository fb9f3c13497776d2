#pragma once
// Assembles analytics events out of ordinary bus messages, as EventsModel configures them (wired once,
// in the inject pass):
// - every data message (by outside type name) is cached when pushed: the values of its members, read
//   at once; the latest message of each type stays for the run;
// - every trigger message then sends each of its aggregations (in configuration order) through
//   AnalyticsService::SendAnalyticsEvent with the cached members of the aggregation's messages in
//   order, null values and blank texts left out. Caching handlers are subscribed before trigger
//   handlers, so a message that is both is cached before its trigger runs.
// - a parameter name met twice within one aggregation is logged as an exception "Duplicated param "
//   + name + " in " + model + " and " + first model, after wiring; both are still sent.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "Services/ConcreteServices/Analytics/AnalyticsParam.h"
#include "Services/ConcreteServices/Analytics/AnalyticsServiceControllers.h"
#include "Services/ConcreteServices/Analytics/EventsModel.h"
#include "Services/Core/ServiceController.h"

namespace Services::ConcreteServices::Analytics {

class AnalyticsAggregatorController : public Core::ServiceController<AnalyticsService, EventsModel> {
public:
    // The values of one cached message: its model's fields, then its properties.
    struct CachedEvent {
        std::shared_ptr<const EventModel> model;
        std::vector<std::optional<AnalyticsParam::ValueType>> fieldValues;
        std::vector<std::optional<AnalyticsParam::ValueType>> propertyValues;
    };
    struct MemberEntry {
        std::string parameterName;
        const Engine::FieldInfo* member;
        std::shared_ptr<const EventModel> model;
        const std::optional<AnalyticsParam::ValueType>* value;
    };

    using Core::ServiceController<AnalyticsService, EventsModel>::Inject;
    void Inject() override;
    // The wiring of Inject over a given model and bus (what Inject does with its own).
    void Wire(EventsModel& model, Architecture::EventManager::EventManager& bus);

    const std::map<std::string, CachedEvent>& CachedEvents() const { return _cachedEvents; }
    // Sends the aggregation of that index (in EventAggregateModels order).
    void TriggerHandler(const EventAggregateModel& aggregation);

private:
    struct CacheAction;
    struct TriggerAction;
    // The parameters of _memberInfos, nulls and blank texts left out.
    std::vector<AnalyticsParam> Collect() const;

    std::map<std::string, CachedEvent> _cachedEvents;
    std::map<std::string, std::shared_ptr<CacheAction>> _updateActions;
    std::map<std::type_index, std::shared_ptr<TriggerAction>> _triggerActions;
    std::vector<MemberEntry> _memberInfos;
    std::vector<EventAggregateModel> aggregations_;
};

ENGINE_TYPE(AnalyticsAggregatorController, "Services.ConcreteServices.Analytics.AnalyticsAggregatorController")
    .Implements<Core::IServiceController<AnalyticsService>>()
    .Implements<Architecture::Core::Controller::IController>();

}  // namespace Services::ConcreteServices::Analytics
