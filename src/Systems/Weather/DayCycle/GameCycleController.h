#pragma once
// Day and night from the day clock: every frame IsDay = CycleCurve at the clock's percentage > 0.
// A change raises OnBecomeDay or OnBecomeNight, then the scriptable Event (when set) with the new
// value. The first frame raises OnBecomeNight (and the event with false) whatever the time; the curve
// is read from the next frame on, so a day start raises OnBecomeDay one frame later.
#include <cstdint>
#include <memory>

#include "CommonCode/Scriptable/ScriptableEvents/ScriptableEventBool.h"
#include "Systems/Weather/DayCycle/DayProgressManager.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Systems::Weather {

class GameCycleController : public Engine::Component {
public:
    // Scene data. Without `Cycle` the scene's day clock is asked for at each frame.
    Engine::Ref<DayProgressManager> Cycle;
    Engine::AnimationCurve CycleCurve;
    std::shared_ptr<Effects::ScriptableEvents::ScriptableEventBool> Event;
    Engine::ResponseList<> OnBecomeDay;
    Engine::ResponseList<> OnBecomeNight;

    bool IsDay() const { return _isDay; }
    void SetIsDay(bool value);

    void OnStart() override;
    void OnFrame() override;

private:
    void Raise(bool day);
    DayProgressManager* Clock() const;

    bool _isDay = false;
    std::int64_t startFrame_ = -1;
};

}  // namespace Systems::Weather
