/*
 * Brings two entrances together, direct SendAnalyticsEvent calls and CompleteAnalyticsEvent
 * messages from the bus, and passes both to the same PushEvent form.
 */
#include "Wrappers/Analytics/AnalyticsService.h"

#include "Architecture/EventManager/EventManager.h"
#include "Wrappers/Analytics/AnalyticsController.h"

namespace Services::ConcreteServices::Analytics {

void AnalyticsService::Inject(Core::ServicesManager&, Architecture::EventManager::EventManager& eventManager) {
    // shared_from_this requires that a shared_ptr already owns the service when Inject is called.
    eventManager.SubscribeTo(shared_from_this(), &AnalyticsService::ProcessTempAnalyticsEvent);
}

Engine::Task<bool> AnalyticsService::Initialize() {
    // There is nothing to wait for, so the state is set first and an already completed task is
    // returned.
    SetState(Core::ServiceState::Success);
    return Engine::FromResult(true);
}

Wrappers::Analytics::AnalyticsBehaviour& AnalyticsService::Behaviour() const {
    // Works without a live controller, because the arrow on InstanceRef yields the reference
    // object itself and its Behaviour() is static.
    return Wrappers::Analytics::AnalyticsController::Instance()->Behaviour();
}

void AnalyticsService::SendAnalyticsEvent(const std::string& name, const std::vector<AnalyticsParam>& parameters) {
    Behaviour().PushEvent(name, parameters);
}

void AnalyticsService::ProcessTempAnalyticsEvent(CompleteAnalyticsEvent& analyticsEvent) {
    Behaviour().PushEvent(analyticsEvent.EventName(), analyticsEvent.Parameters());
}

}  // namespace Services::ConcreteServices::Analytics
