/*
 * Advances the day clock in steps and passes its share of the day to the weather components and
 * the sky. OnFrame adds time to DayCycle, whose change event leads to ForceUpdate, which refreshes
 * the components. The save events store the share in the slot's preferences and bring it back, so
 * a loaded slot resumes at its own time of day.
 */
#include "Systems/Weather/DayCycle/DayProgressManager.h"

#include <limits>

#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "engine/log/Debug.h"
#include "engine/render/SkyTimeOfDay.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Systems::Weather {

using Patterns::SaveSystems::SaveController;

ENGINE_TYPE(DayProgressManager, "Systems.Weather.DayProgressManager").Base<Engine::Component>();

Engine::Event<>& DayProgressManager::OnDayManagerCreated() {
    static Engine::Event<> event;
    return event;
}

double DayProgressManager::GameTimeToRealtime(float delta) {
    // Turns a part of DayLength into seconds of a 24-hour day: half of DayLength gives 43200.
    return static_cast<double>(delta) / DayLength * 24.0 * 60.0 * 60.0;
}

void DayProgressManager::SetSkyHour() const {
    // A share of 0.25 sets hour 6.
    if (auto* sky = Engine::SkyTimeOfDay::Instance()) sky->SetHour(DayCycle.Percents() * 24.0f);
}

void DayProgressManager::ForceUpdate() {
    _dayProgress = DayCycle.Percents();
    // The same sum that OnFrame adds to the clock for a step.
    const float delta = _updateInterval + Engine::Time::Delta();
    for (const auto& component : Components)
        if (component) component->UpdateComponent(_dayProgress, delta);
    // A second pass, so that every component has its new values before any of them publishes
    // shader properties.
    for (const auto& component : Components)
        if (component) component->UpdateShaderProperties();
    SetSkyHour();
}

void DayProgressManager::ValueChanged(Patterns::RangedFloat::RangedFloatValue& /*value*/) { ForceUpdate(); }

void DayProgressManager::OnEnable() {
    valueToken_ = DayCycle.OnValueChange.Add(this, &DayProgressManager::ValueChanged);
    // With a save controller already present, its load event may have passed, so the stored time
    // is fetched now as well as on later loads.
    if (SaveController::Instance()) LoadStored();
    loadToken_ = SaveController::OnLoad().Add(this, &DayProgressManager::Load);
    saveToken_ = SaveController::OnSave().Add(this, &DayProgressManager::Save);
}

void DayProgressManager::OnDisable() {
    DayCycle.OnValueChange.Remove(valueToken_);
    SaveController::OnLoad().Remove(loadToken_);
    SaveController::OnSave().Remove(saveToken_);
}

void DayProgressManager::OnStart() {
    // The lowest float keeps the sum in OnFrame far below any game time, so the first frame after
    // this steps the clock without waiting for the interval.
    _timer = std::numeric_limits<float>::lowest();
    OnDayManagerCreated().Raise();
}

void DayProgressManager::OnFrame() {
    const float now = Engine::Time::GameTime();
    if (now < _timer + _updateInterval) return;
    _timer = now;
    DayCycle.AddUnclamped(Engine::Time::Delta() + _updateInterval);
    SetSkyHour();
}

void DayProgressManager::Save(int /*slot*/) {
    auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
    if (!prefs) {
        Engine::Debug::LogError("[DayProgressManager] No slot store: the time of day is not saved", this);
        return;
    }
    prefs->WriteKey(TimeKey, DayCycle.Percents());
}

void DayProgressManager::Load(int /*slot*/) { LoadStored(); }

void DayProgressManager::LoadStored() {
    auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
    if (!prefs) return;  // no slot open yet: the clock keeps its value
    float stored = 0.0f;
    // A stored 0 is treated like a missing key: the clock keeps its current value and no update
    // follows.
    if (!prefs->TryGetKey(TimeKey, stored) || stored == 0.0f) return;
    DayCycle.SetPercents(stored);
    ForceUpdate();
}

}  // namespace Systems::Weather
