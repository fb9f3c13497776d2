#pragma once
// The analytics SDK as the game's analytics back-end calls it: named events with text parameters.
// The in-process stand-in records what it is given: the last MaxKept events in order, and a count of
// all of them. Main thread only.
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;  // in the order they were given
};

class AnalyticsRecorder {
public:
    static constexpr std::size_t MaxKept = 1000;

    void LogEvent(std::string name, std::vector<std::pair<std::string, std::string>> parameters = {});

    // The kept events, oldest first.
    const std::deque<AnalyticsEvent>& Events() const { return events_; }
    // Every event logged since the last Clear, kept or not.
    std::size_t TotalCount() const { return total_; }
    // Kept events of that name.
    int Count(std::string_view name) const;
    void Clear();

    // The recorder the game's back-end logs to; starts as a fresh one.
    static std::shared_ptr<AnalyticsRecorder> Current();
    // Null puts a fresh recorder back; returns the previous one.
    static std::shared_ptr<AnalyticsRecorder> SetCurrent(std::shared_ptr<AnalyticsRecorder> recorder);

private:
    std::deque<AnalyticsEvent> events_;
    std::size_t total_ = 0;
};

}  // namespace Platform
