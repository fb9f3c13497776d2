/*
 * Keeps analytics calls in memory so that they can be read back. The typed helpers turn their
 * values into text and all end in the LogEvent overload that takes a parameter list, the one place
 * that stores and counts events. A replaceable shared recorder, reached through Current, is held
 * in a static slot.
 */
#include "platform/Analytics/AnalyticsRecorder.h"

#include "engine/text/Invariant.h"

namespace Platform {

namespace {
// Created on first use, so Current has a recorder even before SetCurrent is called.
std::shared_ptr<AnalyticsRecorder>& Slot() {
    static std::shared_ptr<AnalyticsRecorder> current = std::make_shared<AnalyticsRecorder>();
    return current;
}
}  // namespace

void AnalyticsRecorder::LogEvent(std::string name, std::vector<std::pair<std::string, std::string>> parameters) {
    ++total_;
    events_.push_back({std::move(name), std::move(parameters)});
    // Drops the oldest event once the limit is passed: after 1001 calls 1000 events are kept,
    // while the total says 1001.
    if (events_.size() > MaxKept) events_.pop_front();
}

void AnalyticsRecorder::LogEvent(std::string name, std::string paramName, std::string value) {
    LogEvent(std::move(name), {{std::move(paramName), std::move(value)}});
}

void AnalyticsRecorder::LogEvent(std::string name, std::string paramName, std::int64_t value) {
    LogEvent(std::move(name), {{std::move(paramName), Engine::Invariant::FormatInt(value)}});
}

void AnalyticsRecorder::LogLevelUp(std::int64_t level) { LogEvent(LevelUpEvent, LevelParam, level); }

void AnalyticsRecorder::LogPurchase(const std::string& currency, double value, const std::string& transactionId,
                                    const std::string& itemId) {
    LogEvent(PurchaseEvent, {{CurrencyParam, currency},
                             {ValueParam, Engine::Invariant::FormatDouble(value)},
                             {TransactionIdParam, transactionId},
                             {ItemIdParam, itemId}});
}

void AnalyticsRecorder::LogEarnVirtualCurrency(const std::string& currencyName, std::int64_t amount) {
    LogEvent(EarnVirtualCurrencyEvent, currencyName, amount);
}

void AnalyticsRecorder::LogSpendVirtualCurrency(const std::string& currencyName, std::int64_t amount) {
    LogEvent(SpendVirtualCurrencyEvent, currencyName, amount);
}

void AnalyticsRecorder::SetUserProperty(std::string key, std::string value) {
    userProperties_.emplace_back(std::move(key), std::move(value));
}

int AnalyticsRecorder::Count(std::string_view name) const {
    int n = 0;
    // Scans the kept events only, so the result can fall short of the number logged.
    for (const AnalyticsEvent& e : events_)
        if (e.name == name) ++n;
    return n;
}

void AnalyticsRecorder::Clear() {
    events_.clear();
    total_ = 0;
    userProperties_.clear();
    dropped_ = 0;
}

std::shared_ptr<AnalyticsRecorder> AnalyticsRecorder::Current() { return Slot(); }

std::shared_ptr<AnalyticsRecorder> AnalyticsRecorder::SetCurrent(std::shared_ptr<AnalyticsRecorder> recorder) {
    // Copied before the slot is overwritten, so the old recorder stays alive for the caller, who
    // can put it back later.
    auto previous = Slot();
    Slot() = recorder ? std::move(recorder) : std::make_shared<AnalyticsRecorder>();
    return previous;
}

}  // namespace Platform
