#include "platform/Analytics/AnalyticsRecorder.h"

namespace Platform {

namespace {
std::shared_ptr<AnalyticsRecorder>& Slot() {
    static std::shared_ptr<AnalyticsRecorder> current = std::make_shared<AnalyticsRecorder>();
    return current;
}
}  // namespace

void AnalyticsRecorder::LogEvent(std::string name, std::vector<std::pair<std::string, std::string>> parameters) {
    ++total_;
    events_.push_back({std::move(name), std::move(parameters)});
    if (events_.size() > MaxKept) events_.pop_front();
}

int AnalyticsRecorder::Count(std::string_view name) const {
    int n = 0;
    for (const AnalyticsEvent& e : events_)
        if (e.name == name) ++n;
    return n;
}

void AnalyticsRecorder::Clear() {
    events_.clear();
    total_ = 0;
}

std::shared_ptr<AnalyticsRecorder> AnalyticsRecorder::Current() { return Slot(); }

std::shared_ptr<AnalyticsRecorder> AnalyticsRecorder::SetCurrent(std::shared_ptr<AnalyticsRecorder> recorder) {
    auto previous = Slot();
    Slot() = recorder ? std::move(recorder) : std::make_shared<AnalyticsRecorder>();
    return previous;
}

}  // namespace Platform
