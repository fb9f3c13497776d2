/*
 * Turns the clock's percentage into a day or night state and announces the flips. SetIsDay filters
 * out repeats, while OnStart calls Raise directly so that night is announced even though _isDay
 * already starts false.
 */
#include "Systems/Weather/DayCycle/GameCycleController.h"

#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Systems::Weather {

ENGINE_TYPE(GameCycleController, "Systems.Weather.GameCycleController").Base<Engine::Component>();

DayProgressManager* GameCycleController::Clock() const {
    if (Cycle) return Cycle.Get();
    return DayProgressManager::Instance();
}

void GameCycleController::Raise(bool day) {
    if (day)
        OnBecomeDay.Invoke();
    else
        OnBecomeNight.Invoke();
    if (Event) Event->Invoke(day);
}

void GameCycleController::SetIsDay(bool value) {
    if (value == _isDay) return;
    // Listeners run before _isDay is stored, so IsDay() read inside a handler still gives the
    // previous state.
    Raise(value);
    _isDay = value;
}

void GameCycleController::OnStart() {
    startFrame_ = Engine::Time::FrameCount();
    Raise(false);
    _isDay = false;
}

void GameCycleController::OnFrame() {
    if (Engine::Time::FrameCount() == startFrame_) return;
    if (DayProgressManager* clock = Clock()) SetIsDay(CycleCurve.Evaluate(clock->DayCycle.Percents()) > 0.0f);
}

}  // namespace Systems::Weather
