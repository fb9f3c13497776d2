#pragma once
// Presets the day clock in a scene: when the clock raises OnDayManagerCreated (its first frame), its
// percentage becomes DayTimePercents. SetOnStart is carried; nothing reads it.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Game::DayCycle {

class SetDayTime : public Engine::Component {
public:
    bool SetOnStart = true;
    float DayTimePercents = 0.72f;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();
    Engine::EventToken token_;
};

}  // namespace Game::DayCycle
