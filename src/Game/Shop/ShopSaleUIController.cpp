/*
 * Counts down to an end that OnStart sets once, the first launch time plus SaleHours; IsActive and
 * OnFrame both compare it with TimeManager's clock. The percent text is independent of the
 * countdown and changes when IndicateSale is called.
 */
#include "Game/Shop/ShopSaleUIController.h"

#include <cstdio>

#include "Systems/TimeManager/FirstLaunchController.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

void ShopSaleUIController::IndicateSale(int percents) {
    if (_percentsText) _percentsText->SetText("-" + std::to_string(percents) + "%");
}

bool ShopSaleUIController::IsActive() const { return _saleTime > Systems::TimeManager::TimeManager::RuntimeTime(); }

void ShopSaleUIController::OnStart() {
    _firstLaunch = FirstLaunchController::FirstLaunchTime();
    _saleTime = _firstLaunch + Engine::TimeSpan::FromHours(SaleHours);
}

void ShopSaleUIController::OnFrame() {
    _ts = _saleTime - Systems::TimeManager::TimeManager::RuntimeTime();
    if (_ts.TotalSeconds() <= 0.0) {
        Owner()->SetActive(false);
        Engine::Debug::Log("SALE ENDED " + _ts.ToString(), this);
        // Without this return the timer text would be written once more from a zero or negative
        // span.
        return;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", _ts.Hours(), _ts.Minutes(), _ts.Seconds());
    if (_timerText) _timerText->SetText(text);
}
