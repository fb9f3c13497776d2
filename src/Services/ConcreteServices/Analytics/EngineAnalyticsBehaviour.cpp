/*
 * Translates analytics calls into custom events on the platform's current recorder. The recorder
 * is fetched anew for each event and never stored, and parameters travel in a dictionary built for
 * that one call.
 */
#include "Services/ConcreteServices/Analytics/EngineAnalyticsBehaviour.h"

#include "platform/Analytics/CustomAnalyticsRecorder.h"

namespace Services::ConcreteServices::Analytics {

void EngineAnalyticsBehaviour::PushEvent(const std::string& name) {
    Platform::CustomAnalyticsRecorder::Current()->CustomEvent(name);
}

void EngineAnalyticsBehaviour::PushEvent(const std::string& name, const std::string& paramName,
                                         const std::string& paramValue) {
    Platform::CustomAnalyticsDictionary parameters;
    parameters.Add(paramName, paramValue);
    Platform::CustomAnalyticsRecorder::Current()->CustomEvent(name, parameters);
}

void EngineAnalyticsBehaviour::PushEvent(const std::string& name, const std::vector<AnalyticsParam>& parameters) {
    Platform::CustomAnalyticsDictionary dictionary;
    // visit passes on the type each value actually holds, so numbers are not turned into text.
    // Every alternative of the parameter's variant must therefore be convertible to
    // CustomAnalyticsValue.
    for (const AnalyticsParam& p : parameters)
        dictionary.Add(p.Name(),
                       std::visit([](const auto& v) { return Platform::CustomAnalyticsValue(v); }, p.Value()));
    Platform::CustomAnalyticsRecorder::Current()->CustomEvent(name, dictionary);
}

void EngineAnalyticsBehaviour::LevelUp(int level, const std::map<std::string, std::int64_t>&) {
    Platform::CustomAnalyticsDictionary parameters;
    // Widened explicitly so the level is added as a 64-bit integer; the currency totals are not
    // sent.
    parameters.Add("level_up", std::int64_t{level});
    Platform::CustomAnalyticsRecorder::Current()->CustomEvent("Game", parameters);
}

}  // namespace Services::ConcreteServices::Analytics
