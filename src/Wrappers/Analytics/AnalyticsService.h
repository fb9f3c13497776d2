#pragma once
// The analytics service: not necessary for start-up. From its injection on it hands every
// CompleteAnalyticsEvent pushed on the root's bus to Behaviour(), the game's analytics fan-out
// (Wrappers::Analytics::AnalyticsController's behaviour), which also carries the events other parts
// push there directly. Found through ServicesManager::GetService<AnalyticsService>().
#include <memory>
#include <string>
#include <vector>

#include "Services/ConcreteServices/Analytics/AnalyticsParam.h"
#include "Services/ConcreteServices/Analytics/CompleteAnalyticsEvent.h"
#include "Services/Core/AbstractService.h"
#include "Wrappers/Analytics/AnalyticsBehaviour.h"

namespace Services::ConcreteServices::Analytics {

class AnalyticsService : public Core::AbstractService, public std::enable_shared_from_this<AnalyticsService> {
public:
    bool IsNecessary() const override { return false; }
    // Subscribes to CompleteAnalyticsEvent on the bus (held by a shared_ptr, as the services
    // manager holds every service).
    void Inject(Core::ServicesManager& servicesManager,
                ::Architecture::EventManager::EventManager& eventManager) override;
    // Succeeds at once.
    Engine::Task<bool> Initialize() override;

    Wrappers::Analytics::AnalyticsBehaviour& Behaviour() const;
    void SendAnalyticsEvent(const std::string& name, const std::vector<AnalyticsParam>& parameters);

    // The bus handler: Behaviour().PushEvent(name, parameters).
    void ProcessTempAnalyticsEvent(CompleteAnalyticsEvent& analyticsEvent);
};

ENGINE_TYPE(AnalyticsService, "Services.ConcreteServices.Analytics.AnalyticsService").Base<Core::AbstractService>();

}  // namespace Services::ConcreteServices::Analytics
