#pragma once
// The contract of an analytics back-end (and of the fan-out over them), in slot order:
// Initialize, the three PushEvent forms (a bare name; one text parameter; a parameter array), the list
// form of PushEvent, LevelUp, the two SendInApp forms, SendPayment, CurrencyAccrual and the two
// SetUserProperty forms.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Services/ConcreteServices/Analytics/AccrualType.h"
#include "Services/ConcreteServices/Analytics/AnalyticsParam.h"
#include "engine/tasks/Task.h"
#include "engine/types/TypeRegistry.h"

namespace Services::Core {
class ServicesManager;
}

namespace Services::ConcreteServices::Analytics {

// The list form's parameters: a type of its own so that a braced parameter list always picks the
// array form.
struct AnalyticsParamList {
    explicit AnalyticsParamList(std::vector<AnalyticsParam> items) : Items(std::move(items)) {}
    std::vector<AnalyticsParam> Items;
};

class IAnalyticsBehaviour {
public:
    virtual ~IAnalyticsBehaviour() = default;

    virtual Engine::Task<void> Initialize(Core::ServicesManager* servicesManager) = 0;
    virtual void PushEvent(const std::string& name) = 0;
    virtual void PushEvent(const std::string& name, const std::string& paramName, const std::string& paramValue) = 0;
    virtual void PushEvent(const std::string& name, const std::vector<AnalyticsParam>& parameters) = 0;
    virtual void PushEvent(const std::string& name, const AnalyticsParamList& parameters) = 0;
    virtual void LevelUp(int level, const std::map<std::string, std::int64_t>& currencies) = 0;
    virtual void SendInApp(const std::string& productId, const std::string& purchaseType, int purchaseAmount,
                           int purchasePrice, const std::string& purchaseCurrency) = 0;
    virtual void SendInApp(const std::string& productId, const std::string& purchaseType, int purchaseAmount,
                           const std::map<std::string, int>& resources) = 0;
    virtual void SendPayment(const std::string& paymentId, float inAppPrice, const std::string& inAppName,
                             const std::string& inAppCurrencyISOCode) = 0;
    virtual void CurrencyAccrual(int amount, const std::string& name, AccrualType type, const std::string& source) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    virtual void SetUserProperty(const std::string& key, bool value) = 0;

    // Keeps a text literal off the bool form.
    void SetUserProperty(const std::string& key, const char* value) { SetUserProperty(key, std::string(value)); }
};

ENGINE_INTERFACE(IAnalyticsBehaviour, "Services.ConcreteServices.Analytics.IAnalyticsBehaviour");

}  // namespace Services::ConcreteServices::Analytics
