/*
 * Turns analytics calls into log lines and keeps per-currency totals in currencies_, which Total
 * reads back. Callers reach a shared object through Instance, which prefers the dummy registered
 * last by Create and otherwise uses a fallback. Each of these objects has its own totals, so what
 * Total reports depends on which one received the accruals.
 */
#include "Services/ConcreteServices/Analytics/DummyAnalyticsBehaviour.h"

#include "engine/log/Debug.h"
#include "engine/text/Invariant.h"

namespace Services::ConcreteServices::Analytics {

namespace {
// Weak, so the slot does not keep a dummy alive; whoever holds the pointer returned by Create
// does.
std::weak_ptr<DummyAnalyticsBehaviour>& Slot() {
    static std::weak_ptr<DummyAnalyticsBehaviour> slot;
    return slot;
}
// Prefix ends in a colon without a blank, so callers start their text with one: " Start" is logged
// as "<color=#00FFFF>[Analytics]</color> : Start".
std::string Prefixed(const std::string& text) { return std::string(DummyAnalyticsBehaviour::Prefix) + text; }
}  // namespace

// A second Create replaces the slot. The earlier dummy still works for its holders, but Instance
// no longer returns it.
std::shared_ptr<DummyAnalyticsBehaviour> DummyAnalyticsBehaviour::Create() {
    auto dummy = std::make_shared<DummyAnalyticsBehaviour>();
    Slot() = dummy;
    return dummy;
}

std::shared_ptr<DummyAnalyticsBehaviour> DummyAnalyticsBehaviour::Instance() {
    // The fallback is kept for the run so that callers without a service share one.
    static std::shared_ptr<DummyAnalyticsBehaviour> fallback;
    // lock() takes shared ownership in the same step as the test, so the dummy cannot expire
    // before it is returned. The fallback is never put in the slot; a later Create therefore takes
    // over, and once that dummy is gone the same fallback returns with its old totals.
    if (auto live = Slot().lock()) return live;
    if (!fallback) fallback = std::make_shared<DummyAnalyticsBehaviour>();
    return fallback;
}

// Not a coroutine: the line is logged during the call itself, and the returned task is already
// complete.
Engine::Task<void> DummyAnalyticsBehaviour::Initialize(Core::ServicesManager*) {
    Engine::Debug::Log(Prefixed(" Dummy Initialize"));
    return Engine::CompletedTask();
}

void DummyAnalyticsBehaviour::PushEvent(const std::string& name) { Engine::Debug::Log(Prefixed(" " + name)); }

void DummyAnalyticsBehaviour::PushEvent(const std::string& name, const std::string& paramName,
                                        const std::string& paramValue) {
    Engine::Debug::Log(Prefixed(" " + name + " " + paramName + ":" + paramValue));
}

// The text is collected first so that the event and its parameters form one log entry. With no
// parameters only the name line remains.
void DummyAnalyticsBehaviour::PushEvent(const std::string& name, const std::vector<AnalyticsParam>& parameters) {
    std::string text = Prefixed(" " + name + "\n");
    for (const AnalyticsParam& p : parameters) text += p.Name() + ":" + p.ValueText() + "\n";
    Engine::Debug::Log(text);
}

void DummyAnalyticsBehaviour::SendInApp(const std::string& productId, const std::string& purchaseType,
                                        int purchaseAmount, int purchasePrice, const std::string& purchaseCurrency) {
    Engine::Debug::Log(Prefixed(" Send InApp " + productId + " : " + purchaseType + " : " +
                                Engine::Invariant::FormatInt(purchaseAmount) + " : " +
                                Engine::Invariant::FormatInt(purchasePrice) + " : " + purchaseCurrency));
}

// Entries come in key order, so {"gem": 5, "gold": 100} logs the gem line first; an empty map logs
// nothing.
void DummyAnalyticsBehaviour::SendInApp(const std::string& productId, const std::string& purchaseType,
                                        int purchaseAmount, const std::map<std::string, int>& resources) {
    for (const auto& [currency, price] : resources) SendInApp(productId, purchaseType, purchaseAmount, price, currency);
}

void DummyAnalyticsBehaviour::SendPayment(const std::string& paymentId, float inAppPrice, const std::string& inAppName,
                                          const std::string& inAppCurrencyISOCode) {
    Engine::Debug::Log(Prefixed(" Send payment " + paymentId + " : " + Engine::Invariant::FormatFloat(inAppPrice) +
                                " : " + inAppName + " : " + inAppCurrencyISOCode));
}

void DummyAnalyticsBehaviour::CurrencyAccrual(int amount, const std::string& name, AccrualType type,
                                              const std::string&) {
    Engine::Debug::Log(Prefixed(" : " + name + " " + Engine::Invariant::FormatInt(amount) + " " +
                                Engine::TypeRegistry::EnumName(type)));
    // A new currency starts at 0 and not at the player's balance, so the total is the net change
    // seen by this object: Added 50 then Removed 20 gives 30, while Removed 20 alone gives -20.
    int& total = currencies_[name];
    total += type == AccrualType::Added ? amount : -amount;
}

// The list is emptied along with the refusal, so a caller sees no errors left from an earlier
// check. A null list is accepted.
bool DummyAnalyticsBehaviour::IsEnoughSettings(const Core::ServiceSettings*,
                                               std::vector<std::exception_ptr>* exceptions) {
    if (exceptions) exceptions->clear();
    return false;
}

void DummyAnalyticsBehaviour::SetUserProperty(const std::string& key, const std::string& value) {
    Engine::Debug::Log("User." + key + " = " + value);
}

void DummyAnalyticsBehaviour::SetUserProperty(const std::string& key, bool value) {
    Engine::Debug::Log("User." + key + " = " + Engine::Invariant::FormatBool(value));
}

// Looks up with find so that asking for an unknown currency does not create an entry.
int DummyAnalyticsBehaviour::Total(const std::string& currency) const {
    auto it = currencies_.find(currency);
    return it == currencies_.end() ? 0 : it->second;
}

}  // namespace Services::ConcreteServices::Analytics
