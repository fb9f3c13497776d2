#pragma once
// The mobile analytics SDK as the game's mobile back-end calls it: named events with text
// parameters, the standard level-up, purchase and virtual-currency events, and user properties.
// The in-process stand-in records what it is given: the last MaxKept events in order, a count of all
// of them, every user property set (in order) and the events the caller dropped before the SDK was
// connected (NoteDropped). Main thread only.
#include <cstddef>
#include <cstdint>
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

    // The standard events and their parameter names.
    static constexpr const char* LevelUpEvent = "level_up";
    static constexpr const char* LevelParam = "level";
    static constexpr const char* PurchaseEvent = "purchase";
    static constexpr const char* CurrencyParam = "currency";
    static constexpr const char* ValueParam = "value";
    static constexpr const char* TransactionIdParam = "transaction_id";
    static constexpr const char* ItemIdParam = "item_id";
    static constexpr const char* EarnVirtualCurrencyEvent = "earn_virtual_currency";
    static constexpr const char* SpendVirtualCurrencyEvent = "spend_virtual_currency";

    void LogEvent(std::string name, std::vector<std::pair<std::string, std::string>> parameters = {});
    void LogEvent(std::string name, std::string paramName, std::string value);
    // A numeric parameter, kept as its decimal text.
    void LogEvent(std::string name, std::string paramName, std::int64_t value);
    void LogLevelUp(std::int64_t level);
    void LogPurchase(const std::string& currency, double value, const std::string& transactionId,
                     const std::string& itemId);
    // One numeric parameter named after the currency.
    void LogEarnVirtualCurrency(const std::string& currencyName, std::int64_t amount);
    void LogSpendVirtualCurrency(const std::string& currencyName, std::int64_t amount);
    void SetUserProperty(std::string key, std::string value);
    void NoteDropped() { ++dropped_; }

    // The kept events, oldest first.
    const std::deque<AnalyticsEvent>& Events() const { return events_; }
    // Every event logged since the last Clear, kept or not.
    std::size_t TotalCount() const { return total_; }
    // Kept events of that name.
    int Count(std::string_view name) const;
    // User properties in the order they were set (a key set twice appears twice).
    const std::vector<std::pair<std::string, std::string>>& UserProperties() const { return userProperties_; }
    std::size_t DroppedCount() const { return dropped_; }
    void Clear();

    // The recorder the game's back-end logs to; starts as a fresh one.
    static std::shared_ptr<AnalyticsRecorder> Current();
    // Null puts a fresh recorder back; returns the previous one.
    static std::shared_ptr<AnalyticsRecorder> SetCurrent(std::shared_ptr<AnalyticsRecorder> recorder);

private:
    std::deque<AnalyticsEvent> events_;
    std::size_t total_ = 0;
    std::vector<std::pair<std::string, std::string>> userProperties_;
    std::size_t dropped_ = 0;
};

}  // namespace Platform
