/*
 * Subscribes to the clock's first-frame event while enabled and answers it by writing the preset
 * into the clock's value.
 */
#include "Systems/Weather/DayCycle/SetDayTime.h"

#include "Systems/Weather/DayCycle/DayProgressManager.h"
#include "engine/types/TypeRegistry.h"

namespace Game::DayCycle {

ENGINE_TYPE(SetDayTime, "Game.DayCycle.SetDayTime").Base<Engine::Component>();

void SetDayTime::OnEnable() {
    token_ = Systems::Weather::DayProgressManager::OnDayManagerCreated().Add(this, &SetDayTime::Apply);
}

void SetDayTime::OnDisable() { Systems::Weather::DayProgressManager::OnDayManagerCreated().Remove(token_); }

void SetDayTime::Apply() {
    if (auto* clock = Systems::Weather::DayProgressManager::Instance()) clock->DayCycle.SetPercents(DayTimePercents);
}

}  // namespace Game::DayCycle
