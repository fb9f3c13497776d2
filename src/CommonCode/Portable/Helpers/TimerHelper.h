#pragma once
// A one-shot timer on scaled game time: `Initialize` starts it and raises OnStateChanged(true); the
// first frame in which more than `Time` seconds have passed clears it and raises
// OnStateChanged(false).
#include "CommonCode/Patterns/GameTimer.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Patterns::Portable::Helpers {

class TimerHelper : public Engine::Component {
public:
    void Initialize();
    void OnFrame() override;

    // Seconds.
    float Time = 0.0f;
    GameTimer Timer;
    Engine::ResponseList<bool> OnStateChanged;
};

}  // namespace Patterns::Portable::Helpers
