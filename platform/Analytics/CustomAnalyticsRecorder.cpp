/*
 * Records custom analytics events in memory. Each event takes the dictionary's entries as its
 * parameters, the newest events stay queued, and the total goes on counting past that limit until
 * it is cleared. The shared recorder sits in one slot that is refilled with a fresh one instead of
 * null.
 */
#include "platform/Analytics/CustomAnalyticsRecorder.h"

#include <stdexcept>

namespace Platform {

namespace {
std::shared_ptr<CustomAnalyticsRecorder>& Slot() {
    static std::shared_ptr<CustomAnalyticsRecorder> current = std::make_shared<CustomAnalyticsRecorder>();
    return current;
}
}  // namespace

void CustomAnalyticsDictionary::Add(std::string name, CustomAnalyticsValue value) {
    for (const auto& entry : entries_)
        if (entry.first == name)
            throw std::invalid_argument("An item with the same key has already been added. Key: " + name);
    entries_.emplace_back(std::move(name), std::move(value));
}

void CustomAnalyticsRecorder::CustomEvent(std::string name) { CustomEvent(std::move(name), {}); }

void CustomAnalyticsRecorder::CustomEvent(std::string name, const CustomAnalyticsDictionary& parameters) {
    ++total_;
    events_.push_back({std::move(name), parameters.Entries()});
    // Drops the oldest event while total_ still counts it: after 1001 events, 1000 are kept and
    // the total is 1001.
    if (events_.size() > MaxKept) events_.pop_front();
}

// Counts only the kept events, so dropped ones are missing from the result.
int CustomAnalyticsRecorder::Count(std::string_view name) const {
    int n = 0;
    for (const auto& e : events_)
        if (e.name == name) ++n;
    return n;
}

void CustomAnalyticsRecorder::Clear() {
    events_.clear();
    total_ = 0;
}

std::shared_ptr<CustomAnalyticsRecorder> CustomAnalyticsRecorder::Current() { return Slot(); }

std::shared_ptr<CustomAnalyticsRecorder> CustomAnalyticsRecorder::SetCurrent(
    std::shared_ptr<CustomAnalyticsRecorder> recorder) {
    auto previous = Slot();
    Slot() = recorder ? std::move(recorder) : std::make_shared<CustomAnalyticsRecorder>();
    return previous;
}

}  // namespace Platform
