/*
 * Translates analytics calls into calls on the current recorder. Events, level-ups and currency
 * changes first pass Connected(), which reads the app back-end's shared flag at each call, so they
 * start to flow as soon as that flag turns true. Nothing dropped before then is kept or sent
 * later. Payments and user properties go straight to the recorder.
 */
#include "Services/ConcreteServices/Analytics/MobileAnalyticsBehaviour.h"

#include <algorithm>
#include <stdexcept>

#include "Services/ConcreteServices/AppBackend/AppBackendService.h"
#include "engine/log/Debug.h"
#include "engine/text/Invariant.h"
#include "platform/Analytics/AnalyticsRecorder.h"

namespace Services::ConcreteServices::Analytics {

namespace {
std::shared_ptr<Platform::AnalyticsRecorder> Sdk() { return Platform::AnalyticsRecorder::Current(); }
}  // namespace

MobileAnalyticsBehaviour::~MobileAnalyticsBehaviour() {
    // The event is static and outlives this object, so a handler left behind would go on logging
    // StartedText for a behaviour that is gone. The token is empty when Initialize never ran.
    if (onConnected_) AppBackend::AppBackendService::OnConnected.Remove(onConnected_);
}

// Removes only the space character: "Level Up 1" becomes "LevelUp1", while tabs stay. Names that
// differ only in spaces therefore end up as the same event.
std::string MobileAnalyticsBehaviour::WithoutBlanks(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    std::copy_if(name.begin(), name.end(), std::back_inserter(out), [](char c) { return c != ' '; });
    return out;
}

// More than a query: each false result also notes one drop at the recorder, so call it once per
// event.
bool MobileAnalyticsBehaviour::Connected() const {
    if (AppBackend::AppBackendService::IsConnected()) return true;
    Sdk()->NoteDropped();
    return false;
}

Engine::Task<void> MobileAnalyticsBehaviour::Initialize(Core::ServicesManager*) {
    // The token keeps a repeated Initialize from subscribing again, which would log the start text
    // twice per connection.
    if (!onConnected_)
        onConnected_ = AppBackend::AppBackendService::OnConnected.Add([] { Engine::Debug::Log(StartedText); });
    // The exception is logged, not thrown, so an early start still returns a completed task.
    if (!AppBackend::AppBackendService::IsConnected()) Engine::Debug::LogException(std::runtime_error(EarlyStartText));
    return Engine::CompletedTask();
}

void MobileAnalyticsBehaviour::PushEvent(const std::string& name) {
    if (Connected()) Sdk()->LogEvent(WithoutBlanks(name));
}

void MobileAnalyticsBehaviour::PushEvent(const std::string& name, const std::string& paramName,
                                         const std::string& paramValue) {
    if (Connected()) Sdk()->LogEvent(WithoutBlanks(name), paramName, paramValue);
}

void MobileAnalyticsBehaviour::PushEvent(const std::string& name, const std::vector<AnalyticsParam>& parameters) {
    if (!Connected()) return;
    std::vector<std::pair<std::string, std::string>> texts;
    texts.reserve(parameters.size());
    // Pairs keep the order and any duplicates of the input; an empty list still sends the event.
    for (const AnalyticsParam& p : parameters) texts.emplace_back(p.Name(), p.ValueText());
    Sdk()->LogEvent(WithoutBlanks(name), std::move(texts));
}

void MobileAnalyticsBehaviour::LevelUp(int level, const std::map<std::string, std::int64_t>&) {
    if (Connected()) Sdk()->LogLevelUp(level);
}

void MobileAnalyticsBehaviour::SendPayment(const std::string& paymentId, float inAppPrice, const std::string& inAppName,
                                           const std::string& inAppCurrencyISOCode) {
    // The recorder takes the currency first and the payment id before the name. Three of these
    // arguments are strings, so a swapped pair would still compile.
    Sdk()->LogPurchase(inAppCurrencyISOCode, static_cast<double>(inAppPrice), paymentId, inAppName);
}

void MobileAnalyticsBehaviour::CurrencyAccrual(int amount, const std::string& name, AccrualType type,
                                               const std::string&) {
    if (!Connected()) return;
    // Any type other than Removed is logged as earned, and the amount is passed on with its sign
    // unchanged.
    if (type == AccrualType::Removed)
        Sdk()->LogSpendVirtualCurrency(name, amount);
    else
        Sdk()->LogEarnVirtualCurrency(name, amount);
}

bool MobileAnalyticsBehaviour::IsEnoughSettings(const Core::ServiceSettings*,
                                                std::vector<std::exception_ptr>* exceptions) {
    if (exceptions) exceptions->clear();
    return true;
}

void MobileAnalyticsBehaviour::SetUserProperty(const std::string& key, const std::string& value) {
    Sdk()->SetUserProperty(key, value);
}

void MobileAnalyticsBehaviour::SetUserProperty(const std::string& key, bool value) {
    Sdk()->SetUserProperty(key, Engine::Invariant::FormatBool(value));
}

}  // namespace Services::ConcreteServices::Analytics
