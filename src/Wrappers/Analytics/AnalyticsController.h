#pragma once
// The analytics entry of the game: Behaviour().PushEvent(name, paramName, paramValue) sends one event
// with one named parameter to every configured back-end. No back-end is configured yet: the events
// are raised on OnEventPushed, where back-ends (and tests) listen.
#include <string>

#include "engine/events/Event.h"

namespace Wrappers::Analytics {

class AnalyticsBehaviour {
public:
    Engine::Event<const std::string&, const std::string&, const std::string&> OnEventPushed;
    void PushEvent(const std::string& name, const std::string& paramName, const std::string& paramValue) {
        OnEventPushed.Raise(name, paramName, paramValue);
    }
};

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
