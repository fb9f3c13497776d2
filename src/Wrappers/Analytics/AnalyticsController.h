#pragma once
// The analytics entry of the game: Behaviour().PushEvent(...) sends one event to the analytics
// back-end (see AnalyticsBehaviour). The analytics service hands the bus's analytics events to the
// same behaviour.
#include "Wrappers/Analytics/AnalyticsBehaviour.h"

namespace Wrappers::Analytics {

class AnalyticsController {
public:
    // Created on first use, kept for the run.
    static AnalyticsController* Instance() {
        static AnalyticsController instance;
        return &instance;
    }
    AnalyticsBehaviour& Behaviour() { return behaviour_; }

private:
    AnalyticsBehaviour behaviour_;
};

}  // namespace Wrappers::Analytics
