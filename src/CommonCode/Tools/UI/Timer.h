#pragma once
// A countdown widget: a fill image, a label of whole seconds left and a sound while it runs.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tools::UI {

class Timer : public Engine::Component {
public:
    float TotalTime = 60.0f;
    Engine::Ref<Engine::Image> _fillImage;
    Engine::Ref<Engine::Text> _timerText;
    Engine::AudioClipPtr _clip;
    Engine::Ref<Engine::AudioSource> _source;

    void OnEnable() override;
    // Restarts the countdown of TotalTime seconds and plays the clip.
    void StartTimer();
    bool IsRunning() const { return _activeTimer.IsRunning(); }

private:
    Engine::Routine Countdown(float total);
    Engine::RoutineHandle _activeTimer;
};

}  // namespace Tools::UI
