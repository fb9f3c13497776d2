#pragma once
// The mobile analytics back-end (Platform::AnalyticsRecorder::Current() is its SDK). Accepts every
// settings entry. While AppBackendService::IsConnected() is false, events, level-ups and currency
// changes are dropped (counted by the SDK stand-in as dropped); payments and user properties are sent
// whatever the connection. Event names lose every blank; parameter names stay as given; values become
// invariant text. The in-app forms do nothing.
#include "Services/ConcreteServices/Analytics/AnalyticsBehaviour.h"
#include "engine/events/Event.h"

namespace Services::ConcreteServices::Analytics {

class MobileAnalyticsBehaviour : public AnalyticsBehaviour {
public:
    using AnalyticsBehaviour::PushEvent;
    using AnalyticsBehaviour::SetUserProperty;

    static constexpr const char* StartedText = "[Analytics] Mobile analytics started";
    static constexpr const char* EarlyStartText =
        "[Analytics] The mobile analytics started before the app back-end service connected";

    ~MobileAnalyticsBehaviour() override;

    // Logs StartedText on every AppBackendService::OnConnected; when not yet connected, logs
    // EarlyStartText as an exception. Completes at once.
    Engine::Task<void> Initialize(Core::ServicesManager* servicesManager) override;
    void PushEvent(const std::string& name) override;
    void PushEvent(const std::string& name, const std::string& paramName, const std::string& paramValue) override;
    void PushEvent(const std::string& name, const std::vector<AnalyticsParam>& parameters) override;
    void LevelUp(int level, const std::map<std::string, std::int64_t>& currencies) override;
    void SendPayment(const std::string& paymentId, float inAppPrice, const std::string& inAppName,
                     const std::string& inAppCurrencyISOCode) override;
    void CurrencyAccrual(int amount, const std::string& name, AccrualType type, const std::string& source) override;
    bool InjectSettings(const Core::ServiceSettings*) override { return true; }
    bool IsEnoughSettings(const Core::ServiceSettings*, std::vector<std::exception_ptr>* exceptions) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void SetUserProperty(const std::string& key, bool value) override;

    // The name without blanks.
    static std::string WithoutBlanks(const std::string& name);

private:
    bool Connected() const;
    Engine::EventToken onConnected_;
};

ENGINE_TYPE(MobileAnalyticsBehaviour, "Services.ConcreteServices.Analytics.MobileAnalyticsBehaviour")
    .Base<AnalyticsBehaviour>();

}  // namespace Services::ConcreteServices::Analytics
