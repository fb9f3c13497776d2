#pragma once
// The analytics service's placeholder until its Inject: writes every call to the log and keeps a
// running total per currency. Never joins the fan-out (InjectSettings and IsEnoughSettings answer
// false). Log prefix Prefix; the texts:
//   Initialize             Prefix + " Dummy Initialize"
//   PushEvent(name)        Prefix + " " + name
//   PushEvent(n, p, v)     Prefix + " " + n + " " + p + ":" + v
//   PushEvent(n, array)    Prefix + " " + n + "\n", then name + ":" + value + "\n" per parameter
//   CurrencyAccrual        Prefix + " : " + name + " " + amount + " " + type
//   SetUserProperty        "User." + key + " = " + value ("True"/"False" for the bool form)
//   SendInApp              Prefix + " Send InApp " + id + " : " + type + " : " + amount + " : " + price + " : " +
//   currency
//                          (the resources form: one line per entry, its value as price, its key as currency)
//   SendPayment            Prefix + " Send payment " + id + " : " + price + " : " + name + " : " + code
//   LevelUp                nothing
#include <map>
#include <memory>
#include <string>

#include "Services/ConcreteServices/Analytics/AnalyticsBehaviour.h"

namespace Services::ConcreteServices::Analytics {

class DummyAnalyticsBehaviour : public AnalyticsBehaviour {
public:
    using AnalyticsBehaviour::PushEvent;
    using AnalyticsBehaviour::SetUserProperty;

    static constexpr const char* Prefix = "<color=#00FFFF>[Analytics]</color> :";

    // A new dummy that becomes Instance().
    static std::shared_ptr<DummyAnalyticsBehaviour> Create();
    // The dummy made last by Create while it lives; a new one when none does. Never null.
    static std::shared_ptr<DummyAnalyticsBehaviour> Instance();

    Engine::Task<void> Initialize(Core::ServicesManager* servicesManager) override;
    void PushEvent(const std::string& name) override;
    void PushEvent(const std::string& name, const std::string& paramName, const std::string& paramValue) override;
    void PushEvent(const std::string& name, const std::vector<AnalyticsParam>& parameters) override;
    void LevelUp(int, const std::map<std::string, std::int64_t>&) override {}
    void SendInApp(const std::string& productId, const std::string& purchaseType, int purchaseAmount, int purchasePrice,
                   const std::string& purchaseCurrency) override;
    void SendInApp(const std::string& productId, const std::string& purchaseType, int purchaseAmount,
                   const std::map<std::string, int>& resources) override;
    void SendPayment(const std::string& paymentId, float inAppPrice, const std::string& inAppName,
                     const std::string& inAppCurrencyISOCode) override;
    void CurrencyAccrual(int amount, const std::string& name, AccrualType type, const std::string& source) override;
    bool InjectSettings(const Core::ServiceSettings*) override { return false; }
    bool IsEnoughSettings(const Core::ServiceSettings*, std::vector<std::exception_ptr>* exceptions) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void SetUserProperty(const std::string& key, bool value) override;

    // The running total of a currency (0 when it never changed).
    int Total(const std::string& currency) const;

private:
    std::map<std::string, int> currencies_;
};

ENGINE_TYPE(DummyAnalyticsBehaviour, "Services.ConcreteServices.Analytics.DummyAnalyticsBehaviour")
    .Base<AnalyticsBehaviour>();

}  // namespace Services::ConcreteServices::Analytics
