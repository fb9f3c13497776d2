/*
 * Two paths lead from here to the analytics service. The version path starts in InjectHandler and,
 * while the service is not ready, waits in VersionStep for a state change, with stateToken_
 * marking the wait. The bus path runs between Subscribe and Unsubscribe and forwards each message
 * to the service's Behaviour(). OnAccrual keeps _currencies up to date, and OnLevelUp sends that
 * map along.
 */
#include "Services/ConcreteServices/Analytics/CustomAnalyticsController.h"

#include "Architecture/EventManager/EventManager.h"
#include "engine/io/App.h"
#include "engine/prefs/Prefs.h"

namespace Services::ConcreteServices::Analytics {

// The state callback captures this, so a registration still waiting for Success is removed before
// the object goes away. The token is empty when no wait was needed or when it has already ended.
CustomAnalyticsController::~CustomAnalyticsController() {
    if (stateToken_ && _service) _service->OnChangeState().Remove(stateToken_);
}

// The preference is written even without a service; only the user property needs one. Neither
// setter calls Prefs::Save, which VersionStep does once for both.
void CustomAnalyticsController::SetPreviousVersion(const std::string& value) {
    Engine::Prefs::SetString(PreviousVersionKey, value);
    if (_service) _service->SetUserProperty(PreviousVersionKey, value);
}

std::string CustomAnalyticsController::CurrentVersion() const {
    return Engine::Prefs::GetString(CurrentVersionKey, "");
}

void CustomAnalyticsController::SetCurrentVersion(const std::string& value) {
    Engine::Prefs::SetString(CurrentVersionKey, value);
    if (_service) _service->SetUserProperty(CurrentVersionKey, value);
}

// The present state is passed in by hand, so a service that is already in Success is handled at
// once instead of waiting for a change.
void CustomAnalyticsController::InjectHandler() {
    if (_service) VersionStep(_service->State());
}

void CustomAnalyticsController::VersionStep(Core::ServiceState state) {
    if (!_service) return;
    if (state != Core::ServiceState::Success) {
        // One registration serves the whole wait: further states other than Success come back
        // through the callback, find the token set and add nothing.
        if (!stateToken_)
            stateToken_ = _service->OnChangeState().Add(
                std::static_pointer_cast<CustomAnalyticsController>(shared_from_this()),
                std::function<void(Core::ServiceState)>([this](Core::ServiceState s) { VersionStep(s); }));
        return;
    }
    const std::string version = Engine::App::Version();
    // Copied before the setters run, so the old value survives the overwrite. With "1.2" stored
    // and application version "1.3", PreviousVersion becomes "1.2" and CurrentVersion "1.3".
    const std::string current = CurrentVersion();
    if (version != current) {
        SetPreviousVersion(current);
        SetCurrentVersion(version);
        Engine::Prefs::Save();
    }
    // Success ends the wait, so later state changes do not run this step again. Clearing the token
    // keeps the destructor from removing the same registration twice.
    if (stateToken_) _service->OnChangeState().Remove(stateToken_);
    stateToken_ = {};
}

void CustomAnalyticsController::Subscribe() {
    auto* bus = EventManager();
    if (!bus) return;
    auto self = std::static_pointer_cast<CustomAnalyticsController>(shared_from_this());
    // OnLevelUp stands for all four handlers, since they are added and removed together. A new
    // handler has to be added both here and in Unsubscribe.
    if (!bus->IsSubscribed(self, &CustomAnalyticsController::OnLevelUp)) {
        bus->SubscribeTo(self, &CustomAnalyticsController::OnLevelUp);
        bus->SubscribeTo(self, &CustomAnalyticsController::OnPayment);
        bus->SubscribeTo(self, &CustomAnalyticsController::OnInApp);
        bus->SubscribeTo(self, &CustomAnalyticsController::OnAccrual);
    }
}

void CustomAnalyticsController::Unsubscribe() {
    auto* bus = EventManager();
    if (!bus) return;
    auto self = std::static_pointer_cast<CustomAnalyticsController>(shared_from_this());
    bus->UnSubscribeTo(self, &CustomAnalyticsController::OnLevelUp);
    bus->UnSubscribeTo(self, &CustomAnalyticsController::OnPayment);
    bus->UnSubscribeTo(self, &CustomAnalyticsController::OnInApp);
    bus->UnSubscribeTo(self, &CustomAnalyticsController::OnAccrual);
}

void CustomAnalyticsController::OnLevelUp(IAnalyticsLevelUp& e) {
    if (_service) _service->Behaviour().LevelUp(e.Level(), _currencies);
}

void CustomAnalyticsController::OnPayment(IAnalyticsPayment& e) {
    if (_service)
        _service->Behaviour().SendPayment(e.PaymentId(), e.InAppPrice(), e.InAppName(), e.InAppCurrencyISOCode());
}

void CustomAnalyticsController::OnInApp(IAnalyticsInApp& e) {
    if (_service) _service->Behaviour().SendInApp(e.PurchaseId(), e.PurchaseType(), e.PurchaseAmount(), e.Currencies());
}

void CustomAnalyticsController::OnAccrual(IAccrualEvent& e) {
    const std::string name = e.Name();
    auto it = _currencies.find(name);
    // The first message for a currency seeds its entry, even when the delta below turns out to be
    // zero. CurrentValue is treated as the balance before the change: 100 with an added delta of
    // 30 gives 130.
    if (it == _currencies.end()) it = _currencies.emplace(name, e.CurrentValue()).first;
    const std::int64_t delta = e.DeltaValue();
    if (delta <= 0) return;
    // Without a service nothing is sent, but the total still follows the change.
    if (_service) _service->Behaviour().CurrencyAccrual(static_cast<int>(delta), name, e.AccrualType(), e.Source());
    // The delta is a positive amount here, so the sign comes from the type alone; anything but
    // Removed counts upwards.
    it->second += e.AccrualType() == AccrualType::Removed ? -delta : delta;
}

}  // namespace Services::ConcreteServices::Analytics
