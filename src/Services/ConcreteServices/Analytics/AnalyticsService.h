#pragma once
// The analytics service: everything the game reports reaches the analytics back-ends through it. Not
// necessary for start-up. Found through ServicesManager::GetService<AnalyticsService>().
//
// - Constructed with the logging dummy (DummyAnalyticsBehaviour) as Behaviour().
// - Inject: stores the bus and its settings entry; subscribes ProcessAnalyticsEvent (the service's
//   own IAnalyticsEvent contract) and ProcessTempAnalyticsEvent (CompleteAnalyticsEvent); creates the
//   kept AnalyticsHelperComponent; Behaviour() becomes the fan-out over every registered back-end
//   whose InjectSettings accepts the entry (the mobile back-end, then the engine back-end).
// - Initialize: Initialization, every back-end's Initialize in order, Success (Failed without a
//   behaviour), then SystemSessionStart on the bus.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Services/ConcreteServices/Analytics/AnalyticsParam.h"
#include "Services/ConcreteServices/Analytics/CompleteAnalyticsEvent.h"
#include "Services/ConcreteServices/Analytics/IAnalyticsBehaviour.h"
#include "Services/ConcreteServices/Analytics/IAnalyticsEvent.h"
#include "Services/Core/AbstractService.h"
#include "Services/Core/ServiceSettings.h"

namespace Services::ConcreteServices::Analytics {

class AnalyticsService : public Core::AbstractService, public std::enable_shared_from_this<AnalyticsService> {
public:
    AnalyticsService();

    bool IsNecessary() const override { return false; }
    void Inject(Core::ServicesManager& servicesManager,
                ::Architecture::EventManager::EventManager& eventManager) override;
    Engine::Task<bool> Initialize() override;

    IAnalyticsBehaviour& Behaviour() const { return *behaviour_; }
    const std::shared_ptr<IAnalyticsBehaviour>& BehaviourPtr() const { return behaviour_; }
    // The bus given to Inject (null before).
    ::Architecture::EventManager::EventManager* EventManager() const { return eventManager_; }

    // Behaviour().PushEvent(name, parameters).
    void SendAnalyticsEvent(const std::string& name, const std::vector<AnalyticsParam>& parameters);
    // Behaviour().SetUserProperty(key, value).
    void SetUserProperty(const std::string& key, const std::string& value);

    // The bus handlers.
    void ProcessTempAnalyticsEvent(CompleteAnalyticsEvent& analyticsEvent);
    // Every public field of the message's class (through the type registry) becomes a parameter, null
    // values left out; sent in the list form, which no back-end receives.
    void ProcessAnalyticsEvent(IAnalyticsEvent& analyticsEvent);

    // The fan-out over the registered back-ends that accept `settings`, in registration order.
    static std::shared_ptr<IAnalyticsBehaviour> CreateBehaviour(const Core::ServiceSettings* settings);

private:
    std::shared_ptr<IAnalyticsBehaviour> behaviour_;
    ::Architecture::EventManager::EventManager* eventManager_ = nullptr;
    Core::ServicesManager* servicesManager_ = nullptr;
    std::optional<Core::ServiceSettings> settings_;
};

ENGINE_TYPE(AnalyticsService, "Services.ConcreteServices.Analytics.AnalyticsService").Base<Core::AbstractService>();

}  // namespace Services::ConcreteServices::Analytics
