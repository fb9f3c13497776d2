#pragma once
// The abstract base of the analytics back-ends. Both SendInApp forms and SendPayment do nothing unless
// a back-end overrides them; the list form of PushEvent is final here and does nothing, so no
// back-end ever receives it. The back-ends are created by AnalyticsService::CreateBehaviour (every
// registered concrete subclass) and join the fan-out when InjectSettings answers true.
#include "Services/ConcreteServices/Analytics/IAnalyticsBehaviour.h"
#include "Services/Core/IService.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Analytics {

class AnalyticsBehaviour : public IAnalyticsBehaviour, public Core::IServiceBehaviour {
public:
    using IAnalyticsBehaviour::PushEvent;
    using IAnalyticsBehaviour::SetUserProperty;

    Engine::Task<void> Initialize(Core::ServicesManager* servicesManager) override = 0;
    void PushEvent(const std::string& name) override = 0;
    void PushEvent(const std::string& name, const std::string& paramName, const std::string& paramValue) override = 0;
    void PushEvent(const std::string& name, const std::vector<AnalyticsParam>& parameters) override = 0;
    void LevelUp(int level, const std::map<std::string, std::int64_t>& currencies) override = 0;
    void SendInApp(const std::string&, const std::string&, int, int, const std::string&) override {}
    void SendInApp(const std::string&, const std::string&, int, const std::map<std::string, int>&) override {}
    void SendPayment(const std::string&, float, const std::string&, const std::string&) override {}
    void CurrencyAccrual(int amount, const std::string& name, AccrualType type, const std::string& source) override = 0;
    bool InjectSettings(const Core::ServiceSettings* serviceSettings) override = 0;
    bool IsEnoughSettings(const Core::ServiceSettings* serviceSettings,
                          std::vector<std::exception_ptr>* exceptions) override = 0;
    void SetUserProperty(const std::string& key, const std::string& value) override = 0;
    void SetUserProperty(const std::string& key, bool value) override = 0;

    void PushEvent(const std::string&, const AnalyticsParamList&) final {}
};

ENGINE_TYPE(AnalyticsBehaviour, "Services.ConcreteServices.Analytics.AnalyticsBehaviour")
    .Implements<IAnalyticsBehaviour>()
    .Implements<Core::IServiceBehaviour>();

}  // namespace Services::ConcreteServices::Analytics
