/*
 * Hands each analytics call to the back-ends in behaviours_, passing the arguments through
 * unchanged so that each back-end decides what to do with them. The list must hold no null
 * pointer, because entries are called without a check; an empty list makes every call do nothing.
 * Initialize is the one operation that can suspend, so it works on its own copy of the list, while
 * the others finish their loop within the call.
 */
#include "Services/ConcreteServices/Analytics/CompositeAnalyticsBehaviour.h"

#include "Services/ConcreteServices/Analytics/AnalyticsBehaviour.h"

namespace Services::ConcreteServices::Analytics {

// After the copy the body no longer touches this object. servicesManager is a plain pointer handed
// to each back-end in turn, so it has to stay valid until the whole task has finished, not just
// until the first await.
Engine::Task<void> CompositeAnalyticsBehaviour::Initialize(Core::ServicesManager* servicesManager) {
    // A copy keeps the back-ends alive across the awaits.
    const auto behaviours = behaviours_;
    for (const auto& behaviour : behaviours) {
        // The next back-end starts only once this task has completed, so a later one may rely on
        // the earlier ones being initialized.
        Engine::Task<void> task = behaviour->Initialize(servicesManager);
        co_await task;
    }
}

void CompositeAnalyticsBehaviour::PushEvent(const std::string& name) {
    for (const auto& b : behaviours_) b->PushEvent(name);
}

void CompositeAnalyticsBehaviour::PushEvent(const std::string& name, const std::string& paramName,
                                            const std::string& paramValue) {
    for (const auto& b : behaviours_) b->PushEvent(name, paramName, paramValue);
}

void CompositeAnalyticsBehaviour::PushEvent(const std::string& name, const std::vector<AnalyticsParam>& parameters) {
    for (const auto& b : behaviours_) b->PushEvent(name, parameters);
}

// DummyAnalyticsBehaviour and EngineAnalyticsBehaviour do not override this overload, so for them
// the inherited version runs.
void CompositeAnalyticsBehaviour::PushEvent(const std::string& name, const AnalyticsParamList& parameters) {
    for (const auto& b : behaviours_) b->PushEvent(name, parameters);
}

void CompositeAnalyticsBehaviour::LevelUp(int level, const std::map<std::string, std::int64_t>& currencies) {
    for (const auto& b : behaviours_) b->LevelUp(level, currencies);
}

void CompositeAnalyticsBehaviour::SendInApp(const std::string& productId, const std::string& purchaseType,
                                            int purchaseAmount, int purchasePrice,
                                            const std::string& purchaseCurrency) {
    for (const auto& b : behaviours_)
        b->SendInApp(productId, purchaseType, purchaseAmount, purchasePrice, purchaseCurrency);
}

// The map is passed on whole and each back-end chooses how to split it; DummyAnalyticsBehaviour,
// for instance, turns every entry into a single-currency SendInApp.
void CompositeAnalyticsBehaviour::SendInApp(const std::string& productId, const std::string& purchaseType,
                                            int purchaseAmount, const std::map<std::string, int>& resources) {
    for (const auto& b : behaviours_) b->SendInApp(productId, purchaseType, purchaseAmount, resources);
}

void CompositeAnalyticsBehaviour::SendPayment(const std::string& paymentId, float inAppPrice,
                                              const std::string& inAppName, const std::string& inAppCurrencyISOCode) {
    for (const auto& b : behaviours_) b->SendPayment(paymentId, inAppPrice, inAppName, inAppCurrencyISOCode);
}

// The direction is carried by type and not by the sign of amount: a removal of 30 reported by
// CustomAnalyticsController arrives here as 30 with Removed.
void CompositeAnalyticsBehaviour::CurrencyAccrual(int amount, const std::string& name, AccrualType type,
                                                  const std::string& source) {
    for (const auto& b : behaviours_) b->CurrencyAccrual(amount, name, type, source);
}

void CompositeAnalyticsBehaviour::SetUserProperty(const std::string& key, const std::string& value) {
    for (const auto& b : behaviours_) b->SetUserProperty(key, value);
}

void CompositeAnalyticsBehaviour::SetUserProperty(const std::string& key, bool value) {
    for (const auto& b : behaviours_) b->SetUserProperty(key, value);
}

}  // namespace Services::ConcreteServices::Analytics
