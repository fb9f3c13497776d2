/*
 * Routes analytics calls and bus messages to one current behaviour. Inject must run before
 * Initialize, because it supplies the bus, the settings copy, the back-ends and the manager that
 * Initialize passes on. From then on direct calls and both bus handlers go through Behaviour(), so
 * they reach whichever behaviour is installed at that moment.
 */
#include "Services/ConcreteServices/Analytics/AnalyticsService.h"

#include "Architecture/EventManager/EventManager.h"
#include "Services/ConcreteServices/Analytics/AnalyticsBehaviour.h"
#include "Services/ConcreteServices/Analytics/AnalyticsHelperComponent.h"
#include "Services/ConcreteServices/Analytics/AnalyticsMemberValue.h"
#include "Services/ConcreteServices/Analytics/CompositeAnalyticsBehaviour.h"
#include "Services/ConcreteServices/Analytics/DummyAnalyticsBehaviour.h"
#include "Services/ConcreteServices/Analytics/SystemSessionStart.h"
#include "Services/Core/Fabric.h"
#include "Services/Core/ServicesManager.h"

namespace Services::ConcreteServices::Analytics {

// Behaviour() dereferences the pointer unchecked, so the dummy makes calls before Inject valid.
AnalyticsService::AnalyticsService() : behaviour_(DummyAnalyticsBehaviour::Create()) {}

void AnalyticsService::Inject(Core::ServicesManager& servicesManager,
                              Architecture::EventManager::EventManager& eventManager) {
    eventManager_ = &eventManager;
    const Core::ServiceSettings* settings =
        servicesManager.SettingsCollection()
            ? servicesManager.SettingsCollection()->GetServiceSettings<AnalyticsService>()
            : nullptr;
    // The entry is copied, and the back-ends are later given a pointer to this copy, which lives
    // as long as the service does.
    if (settings) settings_ = *settings;
    // shared_from_this throws std::bad_weak_ptr unless a shared_ptr already owns the service.
    auto self = shared_from_this();
    eventManager.SubscribeTo(self, &AnalyticsService::ProcessAnalyticsEvent);
    eventManager.SubscribeTo(self, &AnalyticsService::ProcessTempAnalyticsEvent);
    AnalyticsHelperComponent::CreateInstance(self, &eventManager);
    behaviour_ = CreateBehaviour(settings_ ? &*settings_ : nullptr);
    servicesManager_ = &servicesManager;
}

std::shared_ptr<IAnalyticsBehaviour> AnalyticsService::CreateBehaviour(const Core::ServiceSettings* settings) {
    std::vector<std::shared_ptr<AnalyticsBehaviour>> kept;
    // Null settings are passed on too, so each back-end decides for itself whether it can work
    // without an entry. If none accepts, the composite is built over an empty list.
    for (auto& behaviour : Core::Fabric::CreateAllInherited<AnalyticsBehaviour>())
        if (behaviour->InjectSettings(settings)) kept.push_back(std::move(behaviour));
    return std::make_shared<CompositeAnalyticsBehaviour>(std::move(kept));
}

Engine::Task<bool> AnalyticsService::Initialize() {
    SetState(Core::ServiceState::Initialization);
    // Holding self and a copy of the behaviour keeps both alive while the coroutine is suspended,
    // even if the other owners let go.
    auto self = shared_from_this();
    std::shared_ptr<IAnalyticsBehaviour> behaviour = behaviour_;
    if (behaviour) {
        Engine::Task<void> task = behaviour->Initialize(servicesManager_);
        co_await task;
    }
    SetState(behaviour_ ? Core::ServiceState::Success : Core::ServiceState::Failed);
    // The state is set before the push, so a handler of this message already sees Success.
    if (State() == Core::ServiceState::Success && eventManager_) eventManager_->PushEvent(SystemSessionStart{});
    co_return State() == Core::ServiceState::Success;
}

void AnalyticsService::SendAnalyticsEvent(const std::string& name, const std::vector<AnalyticsParam>& parameters) {
    Behaviour().PushEvent(name, parameters);
}

void AnalyticsService::SetUserProperty(const std::string& key, const std::string& value) {
    Behaviour().SetUserProperty(key, value);
}

void AnalyticsService::ProcessTempAnalyticsEvent(CompleteAnalyticsEvent& analyticsEvent) {
    Behaviour().PushEvent(analyticsEvent.EventName(), analyticsEvent.Parameters());
}

void AnalyticsService::ProcessAnalyticsEvent(IAnalyticsEvent& analyticsEvent) {
    std::vector<AnalyticsParam> parameters;
    // The lookup uses the runtime type, so fields of the concrete event class are found. An
    // unregistered type still sends its name, with no parameters.
    if (const Engine::TypeInfo* type = Engine::TypeRegistry::Find(std::type_index(typeid(analyticsEvent)))) {
        for (const Engine::FieldInfo* field : type->Fields()) {
            // Registered properties and non-public fields are skipped.
            if (!field->IsField() || !field->IsPublic()) continue;
            auto value = ReadMemberValue(*field, analyticsEvent);
            if (!value) continue;
            AnalyticsParam parameter(field->Name());
            parameter.SetValue(std::move(*value));
            parameters.push_back(std::move(parameter));
        }
    }
    // Wrapping the vector in AnalyticsParamList selects the list overload of PushEvent; the bare
    // vector would pick the other one.
    Behaviour().PushEvent(analyticsEvent.Name(), AnalyticsParamList(std::move(parameters)));
}

}  // namespace Services::ConcreteServices::Analytics
