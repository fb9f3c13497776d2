#pragma once
// The engine's own analytics as the engine back-end calls it: custom events with a name and an
// insertion-ordered dictionary of values. Adding a second value under one name throws
// std::invalid_argument, as the engine's dictionary does. The in-process stand-in keeps the last
// MaxKept events in order and a count of all of them. Main thread only.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

using CustomAnalyticsValue = std::variant<std::string, std::int64_t, double, bool>;

class CustomAnalyticsDictionary {
public:
    // Throws std::invalid_argument when the name is already in.
    void Add(std::string name, CustomAnalyticsValue value);
    const std::vector<std::pair<std::string, CustomAnalyticsValue>>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }

private:
    std::vector<std::pair<std::string, CustomAnalyticsValue>> entries_;
};

struct CustomAnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, CustomAnalyticsValue>> parameters;
};

class CustomAnalyticsRecorder {
public:
    static constexpr std::size_t MaxKept = 1000;

    void CustomEvent(std::string name);
    void CustomEvent(std::string name, const CustomAnalyticsDictionary& parameters);

    const std::deque<CustomAnalyticsEvent>& Events() const { return events_; }
    std::size_t TotalCount() const { return total_; }
    int Count(std::string_view name) const;
    void Clear();

    // The recorder the engine back-end sends to; starts as a fresh one.
    static std::shared_ptr<CustomAnalyticsRecorder> Current();
    // Null puts a fresh recorder back; returns the previous one.
    static std::shared_ptr<CustomAnalyticsRecorder> SetCurrent(std::shared_ptr<CustomAnalyticsRecorder> recorder);

private:
    std::deque<CustomAnalyticsEvent> events_;
    std::size_t total_ = 0;
};

}  // namespace Platform
