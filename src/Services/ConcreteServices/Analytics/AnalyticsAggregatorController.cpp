/*
 * Joins values from several bus messages into single analytics events. Wire subscribes a
 * CacheAction per data model, which stores the latest member values under the model's name, and a
 * TriggerAction per trigger type. A trigger makes TriggerHandler gather the cached values of its
 * aggregation, Collect filters them, and the service receives the result as one event.
 */
#include "Services/ConcreteServices/Analytics/AnalyticsAggregatorController.h"

#include <stdexcept>

#include "Architecture/EventManager/EventManager.h"
#include "Services/ConcreteServices/Analytics/AnalyticsMemberValue.h"
#include "engine/log/Debug.h"

namespace Services::ConcreteServices::Analytics {

namespace {
// An empty string counts as blank too, since the search then finds nothing; " a" is not blank, as
// the search stops at index 1.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }
}  // namespace

// Stores the members of every message of one outside name.
struct AnalyticsAggregatorController::CacheAction {
    AnalyticsAggregatorController* owner;
    std::shared_ptr<const EventModel> model;
    void Handle(Architecture::EventManager::IEventData& message) {
        CachedEvent cached{model, {}, {}};
        // Values are stored in the order of FieldInfos, because TriggerHandler pairs the two by
        // index.
        for (const auto& [name, member] : model->FieldInfos)
            cached.fieldValues.push_back(ReadMemberValue(*member, message));
        for (const auto& [name, member] : model->PropertyInfos)
            cached.propertyValues.push_back(ReadMemberValue(*member, message));
        // A new message replaces the whole entry. Sending doesn't clear it, so later triggers
        // reuse the last values.
        owner->_cachedEvents[model->Name] = std::move(cached);
    }
};

// Sends the aggregations one message type triggers, in order.
struct AnalyticsAggregatorController::TriggerAction {
    AnalyticsAggregatorController* owner;
    // Indices into aggregations_, which Wire fills before it creates these actions.
    std::vector<std::size_t> aggregations;
    void Handle(Architecture::EventManager::IEventData&) {
        for (std::size_t index : aggregations) owner->TriggerHandler(owner->aggregations_[index]);
    }
};

void AnalyticsAggregatorController::Inject() {
    if (Model() && EventManager()) Wire(*Model(), *EventManager());
}

void AnalyticsAggregatorController::Wire(EventsModel& model, Architecture::EventManager::EventManager& bus) {
    aggregations_ = model.EventAggregateModels();
    std::vector<std::string> errors;
    for (const EventAggregateModel& aggregation : aggregations_) {
        std::map<std::string, std::string> names;  // parameter name -> the model that had it first
        for (const auto& data : aggregation.DataModels) {
            auto enter = [&](const EventModel::Member& member) {
                // emplace keeps the first owner of a name. If models Level and Coins of one
                // aggregation both have "id", in that order, the error is "Duplicated param id in
                // Coins and Level".
                auto [it, added] = names.emplace(member.first, data->Name);
                if (!added)
                    errors.push_back("Duplicated param " + member.first + " in " + data->Name + " and " + it->second);
            };
            for (const auto& member : data->FieldInfos) enter(member);
            for (const auto& member : data->PropertyInfos) enter(member);
            // Checked after the name test, so a model shared by several aggregations is tested in
            // each but subscribed once.
            if (_updateActions.count(data->Name)) continue;
            auto action = std::make_shared<CacheAction>(CacheAction{this, data});
            _updateActions.emplace(data->Name, action);
            bus.SubscribeTo(*data->Type, action, &CacheAction::Handle);
        }
    }
    std::vector<std::type_index> order;
    for (std::size_t i = 0; i < aggregations_.size(); ++i)
        for (const auto& trigger : aggregations_[i].TriggerModels) {
            // A new type starts as a null entry and is noted in order. If aggregation 0 is
            // triggered by A and aggregation 1 by A and B, then A holds {0, 1}, B holds {1}, and
            // order is A, B.
            auto& action = _triggerActions[trigger->Type->Type()];
            if (!action) {
                action = std::make_shared<TriggerAction>(TriggerAction{this, {}});
                order.push_back(trigger->Type->Type());
            }
            action->aggregations.push_back(i);
        }
    for (const auto& type : order) {
        const Engine::TypeInfo* info = Engine::TypeRegistry::Find(type);
        if (info) bus.SubscribeTo(*info, _triggerActions[type], &TriggerAction::Handle);
    }
    // Reported last, so a duplicate name doesn't stop the subscriptions.
    for (const std::string& error : errors) Engine::Debug::LogException(std::runtime_error(error));
}

void AnalyticsAggregatorController::TriggerHandler(const EventAggregateModel& aggregation) {
    // The entries point into _cachedEvents and would dangle once a message replaces its cache
    // entry, so the list is rebuilt for each trigger.
    _memberInfos.clear();
    for (const auto& data : aggregation.DataModels) {
        auto it = _cachedEvents.find(data->Name);
        // A model whose message has not arrived yet adds nothing; the event is still sent with the
        // rest.
        if (it == _cachedEvents.end()) continue;
        const CachedEvent& cached = it->second;
        for (std::size_t i = 0; i < data->FieldInfos.size() && i < cached.fieldValues.size(); ++i)
            _memberInfos.push_back(
                {data->FieldInfos[i].first, data->FieldInfos[i].second, data, &cached.fieldValues[i]});
        for (std::size_t i = 0; i < data->PropertyInfos.size() && i < cached.propertyValues.size(); ++i)
            _memberInfos.push_back(
                {data->PropertyInfos[i].first, data->PropertyInfos[i].second, data, &cached.propertyValues[i]});
    }
    if (_service) _service->SendAnalyticsEvent(aggregation.Name, Collect());
}

std::vector<AnalyticsParam> AnalyticsAggregatorController::Collect() const {
    std::vector<AnalyticsParam> parameters;
    for (const MemberEntry& entry : _memberInfos) {
        // The entry points to an optional: one dereference tests for a value, two reach the
        // variant.
        if (!*entry.value) continue;
        // Only strings are tested for blankness, so a numeric 0 is still sent.
        if (const auto* text = std::get_if<std::string>(&**entry.value); text && IsBlank(*text)) continue;
        AnalyticsParam parameter(entry.parameterName);
        parameter.SetValue(**entry.value);
        parameters.push_back(std::move(parameter));
    }
    return parameters;
}

}  // namespace Services::ConcreteServices::Analytics
