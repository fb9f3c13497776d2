/*
 * Both PushEvent overloads reduce their arguments to the name and text pairs that LogEvent takes,
 * then raise an event with the original arguments, so listeners of the list form still receive
 * AnalyticsParam objects.
 */
#include "Wrappers/Analytics/AnalyticsBehaviour.h"

#include "platform/Analytics/AnalyticsRecorder.h"

namespace Wrappers::Analytics {

void AnalyticsBehaviour::PushEvent(const std::string& name, const std::string& paramName,
                                   const std::string& paramValue) {
    Platform::AnalyticsRecorder::Current()->LogEvent(name, {{paramName, paramValue}});
    OnEventPushed.Raise(name, paramName, paramValue);
}

void AnalyticsBehaviour::PushEvent(const std::string& name, const std::vector<AnalyticsParam>& parameters) {
    // A separate list is built because LogEvent takes it by move, while parameters must stay
    // intact for the raise that follows.
    std::vector<std::pair<std::string, std::string>> texts;
    texts.reserve(parameters.size());
    for (const AnalyticsParam& p : parameters) texts.emplace_back(p.Name(), p.ValueText());
    Platform::AnalyticsRecorder::Current()->LogEvent(name, std::move(texts));
    OnParametersPushed.Raise(name, parameters);
}

}  // namespace Wrappers::Analytics
