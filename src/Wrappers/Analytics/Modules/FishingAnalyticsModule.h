#pragma once
// Fishing: "Fishing" {"Start": ""} when an attempt starts, {"Break": ""} when it breaks off and
// {"Finished": success} when it ends (FishingManager's static events).
#include "Wrappers/Analytics/Modules/AbstractAnalyticsModule.h"

namespace Wrappers::Analytics {

class FishingAnalyticsModule : public AbstractAnalyticsModule {
public:
    using AbstractAnalyticsModule::AbstractAnalyticsModule;
    void Subscribe() override { Wire(true); }
    void Unsubscribe() override { Wire(false); }

private:
    void Wire(bool on);
    Engine::EventToken start_;
    Engine::EventToken break_;
    Engine::EventToken finished_;
};

}  // namespace Wrappers::Analytics
