#pragma once
// An analytics module with the fan-out it reports to and the bus it listens on, both given at
// construction (the bus may be none: the module then has nothing to listen to).
#include <memory>

#include "Architecture/EventManager/EventManager.h"
#include "Wrappers/Analytics/AnalyticsBehaviour.h"
#include "Wrappers/Analytics/Modules/IAnalyticsModule.h"

namespace Wrappers::Analytics {

class AbstractAnalyticsModule : public IAnalyticsModule, public std::enable_shared_from_this<AbstractAnalyticsModule> {
public:
    AbstractAnalyticsModule(AnalyticsBehaviour& behaviour, Architecture::EventManager::EventManager* eventManager)
        : Behaviour(behaviour), EventManager(eventManager) {}
    void Subscribe() override {}
    void Unsubscribe() override {}

protected:
    AnalyticsBehaviour& Behaviour;
    Architecture::EventManager::EventManager* EventManager;
};

}  // namespace Wrappers::Analytics
