#pragma once
// App-key analytics back-ends. Neither joins the fan-out: InjectSettings keeps an acceptable record
// but always answers false. Every event, level-up, payment, in-app and accrual call does nothing.
// IsEnoughSettings needs an AppKeyAnalyticsSettings record ("Can't find AppKeyAnalyticsSettings"), a
// non-blank AppKey ("App Key is empty") and a non-blank SecretKey ("Secret Key is empty").
// The first form logs both SetUserProperty calls as not implemented; the second does nothing.
#include <memory>

#include "Services/ConcreteServices/Analytics/AnalyticsBehaviour.h"
#include "Services/ConcreteServices/Analytics/AppKeyAnalyticsSettings.h"

namespace Services::ConcreteServices::Analytics {

class AppKeyAnalyticsBehaviourBase : public AnalyticsBehaviour {
public:
    using AnalyticsBehaviour::PushEvent;
    using AnalyticsBehaviour::SetUserProperty;

    static constexpr const char* MissingSettingsText = "Can't find AppKeyAnalyticsSettings";
    static constexpr const char* AppKeyEmptyText = "App Key is empty";
    static constexpr const char* SecretKeyEmptyText = "Secret Key is empty";

    Engine::Task<void> Initialize(Core::ServicesManager*) override { return Engine::CompletedTask(); }
    void PushEvent(const std::string&) override {}
    void PushEvent(const std::string&, const std::string&, const std::string&) override {}
    void PushEvent(const std::string&, const std::vector<AnalyticsParam>&) override {}
    void LevelUp(int, const std::map<std::string, std::int64_t>&) override {}
    void CurrencyAccrual(int, const std::string&, AccrualType, const std::string&) override {}
    bool InjectSettings(const Core::ServiceSettings* serviceSettings) override;
    bool IsEnoughSettings(const Core::ServiceSettings* serviceSettings,
                          std::vector<std::exception_ptr>* exceptions) override;

    const std::shared_ptr<AppKeyAnalyticsSettings>& Settings() const { return settings_; }

private:
    std::shared_ptr<AppKeyAnalyticsSettings> settings_;
};

class AppKeyAnalyticsBehaviour : public AppKeyAnalyticsBehaviourBase {
public:
    using AppKeyAnalyticsBehaviourBase::SetUserProperty;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void SetUserProperty(const std::string& key, bool value) override;
};

ENGINE_TYPE(AppKeyAnalyticsBehaviourBase, "Services.ConcreteServices.Analytics.AppKeyAnalyticsBehaviourBase")
    .Base<AnalyticsBehaviour>();
ENGINE_TYPE(AppKeyAnalyticsBehaviour, "Services.ConcreteServices.Analytics.AppKeyAnalyticsBehaviour")
    .Base<AppKeyAnalyticsBehaviourBase>();

}  // namespace Services::ConcreteServices::Analytics
