#pragma once
// The day clock: a scene singleton holding the time of day as a ranged value 0..2700 (start 1000;
// percentage = value / 2700; 0 and 2700 are the same moment; the sky's hour = percentage x 24).
//
// - Advance (every frame): once the game time reaches _timer + _updateInterval, _timer = game time
//   and the value grows by frame time + _updateInterval with wrap-around. The first frame resets
//   _timer to the lowest float, so that frame advances. Game time stops while paused: so does this.
// - Every change of the value (advance, load, preset, sleep, developer slider) calls ForceUpdate():
//   _dayProgress = percentage, every component's UpdateComponent(percentage, _updateInterval + frame
//   time), then every component's UpdateShaderProperties(), in array order; and sets the sky's hour.
// - Saved under "DayCycle" (the percentage, a float in the slot's key-value store) on
//   SaveController::OnSave; loaded on OnLoad and when enabled while a save controller exists. A
//   stored 0 is ignored (the clock keeps its value).
// - OnDayManagerCreated is raised on the first frame (SetDayTime presets the time there).
#include <vector>

#include "CommonCode/Patterns/RangedFloat/RangedFloatValue.h"
#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "Systems/Weather/AbstractWeatherComponent.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Systems::Weather {

class DayProgressManager : public Patterns::Portable::Singletons::SingletonMono<DayProgressManager> {
public:
    static constexpr float DayLength = 2700.0f;
    static constexpr const char* TimeKey = "DayCycle";

    static Engine::Event<>& OnDayManagerCreated();

    Patterns::RangedFloat::RangedFloatValue DayCycle{0.0f, DayLength, 1000.0f};
    float _updateInterval = 1.0f;
    float _timer = 0.0f;
    float _dayProgress = 0.0f;
    // Scene data.
    std::vector<Engine::Ref<::Weather::AbstractWeatherComponent>> Components;

    void ForceUpdate();
    // Real seconds of `delta` clock units: delta / 2700 of a day of 86400 s.
    static double GameTimeToRealtime(float delta);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void ValueChanged(Patterns::RangedFloat::RangedFloatValue& value);
    void Save(int slot);
    void Load(int slot);
    void LoadStored();
    void SetSkyHour() const;

    Engine::EventToken valueToken_, saveToken_, loadToken_;
};

}  // namespace Systems::Weather
