#pragma once
// The engine's own analytics back-end (Platform::CustomAnalyticsRecorder::Current()): every event a
// custom event of the same name, parameters in order with their values as they are. Two parameters of
// one name make the engine's dictionary throw (the fan-out then stops that call). A level-up is the
// event "Game" {"level_up": level}. Accepts every settings entry; the other operations do nothing.
#include "Services/ConcreteServices/Analytics/AnalyticsBehaviour.h"
// Registered after the mobile back-end wherever it is registered, so the fan-out keeps that order.
#include "Services/ConcreteServices/Analytics/MobileAnalyticsBehaviour.h"

namespace Services::ConcreteServices::Analytics {

class EngineAnalyticsBehaviour : public AnalyticsBehaviour {
public:
    using AnalyticsBehaviour::PushEvent;
    using AnalyticsBehaviour::SetUserProperty;

    Engine::Task<void> Initialize(Core::ServicesManager*) override { return Engine::CompletedTask(); }
    void PushEvent(const std::string& name) override;
    void PushEvent(const std::string& name, const std::string& paramName, const std::string& paramValue) override;
    void PushEvent(const std::string& name, const std::vector<AnalyticsParam>& parameters) override;
    void LevelUp(int level, const std::map<std::string, std::int64_t>& currencies) override;
    void CurrencyAccrual(int, const std::string&, AccrualType, const std::string&) override {}
    bool InjectSettings(const Core::ServiceSettings*) override { return true; }
    bool IsEnoughSettings(const Core::ServiceSettings*, std::vector<std::exception_ptr>* exceptions) override {
        if (exceptions) exceptions->clear();
        return true;
    }
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserProperty(const std::string&, bool) override {}
};

ENGINE_TYPE(EngineAnalyticsBehaviour, "Services.ConcreteServices.Analytics.EngineAnalyticsBehaviour")
    .Base<AnalyticsBehaviour>();

}  // namespace Services::ConcreteServices::Analytics
