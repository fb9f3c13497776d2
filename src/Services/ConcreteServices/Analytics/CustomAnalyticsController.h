#pragma once
// The app-version user properties and the typed analytics contracts of the bus.
// - Once the service is bound and its state is Success (else at its next state change that is): when
//   the application version differs from CurrentVersion() (device preference "CurrentVersion", empty
//   when absent), PreviousVersion becomes the old CurrentVersion and CurrentVersion the application
//   version. Each setter writes the device preference of its name and sends the user property of
//   its name with the same value.
// - While subscribed: IAnalyticsLevelUp -> LevelUp(level, currency totals); IAnalyticsPayment ->
//   SendPayment; IAnalyticsInApp -> SendInApp (all three nothing without a service); IAccrualEvent ->
//   the currency's entry is made with CurrentValue when new; a positive DeltaValue is sent as a
//   currency accrual and moves the entry (up for Added, down for Removed).
#include <cstdint>
#include <map>
#include <string>

#include "Services/ConcreteServices/Analytics/AnalyticsServiceControllers.h"
#include "Services/ConcreteServices/Analytics/IAccrualEvent.h"
#include "Services/ConcreteServices/Analytics/IAnalyticsInApp.h"
#include "Services/ConcreteServices/Analytics/IAnalyticsLevelUp.h"
#include "Services/ConcreteServices/Analytics/IAnalyticsPayment.h"
#include "Services/Core/ServiceController.h"

namespace Services::ConcreteServices::Analytics {

class CustomAnalyticsController : public Core::ServiceController<AnalyticsService> {
public:
    static constexpr const char* PreviousVersionKey = "PreviousVersion";
    static constexpr const char* CurrentVersionKey = "CurrentVersion";

    ~CustomAnalyticsController() override;

    void SetPreviousVersion(const std::string& value);
    std::string CurrentVersion() const;
    void SetCurrentVersion(const std::string& value);

    void Subscribe() override;
    void Unsubscribe() override;

    void OnLevelUp(IAnalyticsLevelUp& e);
    void OnPayment(IAnalyticsPayment& e);
    void OnInApp(IAnalyticsInApp& e);
    void OnAccrual(IAccrualEvent& e);

    const std::map<std::string, std::int64_t>& Currencies() const { return _currencies; }

protected:
    void InjectHandler() override;

private:
    void VersionStep(Core::ServiceState state);
    std::map<std::string, std::int64_t> _currencies;
    Engine::EventToken stateToken_;
};

ENGINE_TYPE(CustomAnalyticsController, "Services.ConcreteServices.Analytics.CustomAnalyticsController")
    .Implements<Core::IServiceController<AnalyticsService>>()
    .Implements<Architecture::Core::Controller::IController>();

}  // namespace Services::ConcreteServices::Analytics
