#pragma once
// The analytics fan-out: every call goes to each kept back-end in list order with the same
// arguments. A back-end that throws ends that one call (the later back-ends do not get it) and the
// exception reaches the caller; the next call starts again with the first back-end. The list is fixed
// at construction. Initialize awaits each back-end's Initialize one after another.
#include <memory>
#include <vector>

#include "Services/ConcreteServices/Analytics/IAnalyticsBehaviour.h"

namespace Services::ConcreteServices::Analytics {

class AnalyticsBehaviour;

class CompositeAnalyticsBehaviour : public IAnalyticsBehaviour {
public:
    using IAnalyticsBehaviour::SetUserProperty;

    explicit CompositeAnalyticsBehaviour(std::vector<std::shared_ptr<AnalyticsBehaviour>> behaviours)
        : behaviours_(std::move(behaviours)) {}

    const std::vector<std::shared_ptr<AnalyticsBehaviour>>& Behaviours() const { return behaviours_; }

    Engine::Task<void> Initialize(Core::ServicesManager* servicesManager) override;
    void PushEvent(const std::string& name) override;
    void PushEvent(const std::string& name, const std::string& paramName, const std::string& paramValue) override;
    void PushEvent(const std::string& name, const std::vector<AnalyticsParam>& parameters) override;
    void PushEvent(const std::string& name, const AnalyticsParamList& parameters) override;
    void LevelUp(int level, const std::map<std::string, std::int64_t>& currencies) override;
    void SendInApp(const std::string& productId, const std::string& purchaseType, int purchaseAmount, int purchasePrice,
                   const std::string& purchaseCurrency) override;
    void SendInApp(const std::string& productId, const std::string& purchaseType, int purchaseAmount,
                   const std::map<std::string, int>& resources) override;
    void SendPayment(const std::string& paymentId, float inAppPrice, const std::string& inAppName,
                     const std::string& inAppCurrencyISOCode) override;
    void CurrencyAccrual(int amount, const std::string& name, AccrualType type, const std::string& source) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void SetUserProperty(const std::string& key, bool value) override;

private:
    std::vector<std::shared_ptr<AnalyticsBehaviour>> behaviours_;
};

}  // namespace Services::ConcreteServices::Analytics
