#pragma once
// The analytics fan-out: every event reaches the analytics back-end (the platform's analytics
// recorder, Platform::AnalyticsRecorder::Current()) and then the listeners of the matching event.
//
// - PushEvent(name, paramName, paramValue): one event with one text parameter (also the
//   category / action / label form: the action names the parameter, the label is its value).
// - PushEvent(name, parameters): one event with its parameters in order, values as invariant text.
// A listener that throws ends that raise; the back-end already has the event.
#include <string>
#include <vector>

#include "Services/ConcreteServices/Analytics/AnalyticsParam.h"
#include "engine/events/Event.h"

namespace Wrappers::Analytics {

class AnalyticsBehaviour {
public:
    using AnalyticsParam = Services::ConcreteServices::Analytics::AnalyticsParam;

    Engine::Event<const std::string&, const std::string&, const std::string&> OnEventPushed;
    Engine::Event<const std::string&, const std::vector<AnalyticsParam>&> OnParametersPushed;

    void PushEvent(const std::string& name, const std::string& paramName, const std::string& paramValue);
    void PushEvent(const std::string& name, const std::vector<AnalyticsParam>& parameters);
};

}  // namespace Wrappers::Analytics
