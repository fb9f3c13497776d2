/*
 * Feeds a callback a growing progress ratio, once per frame.
 */
#include "CommonCode/Portable/Extensions/CoroutineExtensions.h"

#include "engine/time/Time.h"

namespace Extensions {

Engine::Routine CoroutineExtensions::CycledAction(float time, std::function<void(float)> func) {
    float elapsed = 0.0f;
    co_await Engine::NextFrame{};
    for (;;) {
        if (func) func(elapsed / time);
        elapsed += Engine::Time::Delta();
        // With time 1 and steady 0.25 frames, func receives 0, 0.25, 0.5, 0.75 and 1.
        if (!(elapsed < time + Engine::Time::Delta())) break;
        co_await Engine::NextFrame{};
    }
}

}  // namespace Extensions
