#pragma once
// A frame-rate label: while enabled it shows each new value of the counter of `targetRate` seconds
// as "FPS {0}".
#include <memory>

#include "CodeLinked/Optimization/FramesCounterSubscription.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Text.h"

namespace CodeLinked::Optimization {

class FramesCounterUIController : public Engine::Component {
public:
    static constexpr const char* DISPLAY_FORMAT = "FPS {0}";

    // Set in the scene.
    Engine::Ref<Engine::Text> display;
    float targetRate = 0.3f;

    void UpdateUI(int fps);

    void OnEnable() override;
    void OnDisable() override;

private:
    FramesCounterSubscription _counter;
};

}  // namespace CodeLinked::Optimization
