/*
 * Runs one countdown routine at a time and mirrors its remaining time into whichever widgets are
 * set. Enabling only shows the full state; StartTimer begins the count, and the sound is paused
 * when it runs out.
 */
#include "CommonCode/Tools/UI/Timer.h"

#include <cmath>

#include "engine/text/Invariant.h"
#include "engine/time/Time.h"

namespace Tools::UI {

namespace {
std::string WholeSeconds(float seconds) {
    // Truncates, so 59.98 shows 59 and the label reads 0 throughout the last second.
    return Engine::Invariant::FormatInt(static_cast<std::int64_t>(std::trunc(seconds)));
}
}  // namespace

void Timer::OnEnable() {
    if (_fillImage) _fillImage->SetFillAmount(1.0f);
    if (_timerText) _timerText->SetText(Engine::Invariant::FormatFloat(TotalTime));
    if (_source) _source->Pause();
}

void Timer::StartTimer() {
    Engine::StopRoutine(_activeTimer);
    _activeTimer = Engine::StartRoutine(this, Countdown(TotalTime));
    if (_source) {
        _source->SetClip(_clip);
        _source->Play();
    }
}

Engine::Routine Timer::Countdown(float total) {
    float elapsed = 0.0f;
    while (elapsed < total) {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::Delta();
        // The last frame usually overshoots the total; this keeps the fill and label from going
        // negative.
        const float left = elapsed < total ? total - elapsed : 0.0f;
        if (_fillImage) _fillImage->SetFillAmount(total > 0.0f ? left / total : 0.0f);
        if (_timerText) _timerText->SetText(WholeSeconds(left));
    }
    if (_source) _source->Pause();
}

}  // namespace Tools::UI
