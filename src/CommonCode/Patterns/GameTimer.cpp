/*
 * Measures elapsed game time by subtracting the launch time and all paused time from the current
 * time.
 */
#include "CommonCode/Patterns/GameTimer.h"

#include "engine/time/Time.h"

namespace Patterns {

void GameTimer::Launch(bool isPaused) {
    const float now = Engine::Time::GameTime();
    launchTime = now;
    pauseElapsedTime = 0.0f;
    pauseTime = isPaused ? now : 0.0f;
}

void GameTimer::SetIsPaused(bool value) {
    const float now = Engine::Time::GameTime();
    if (value && !IsPaused()) {
        pauseTime = now;
    } else if (!value && IsPaused()) {
        // Folds the finished pause into the total. Launched at 10, paused at 14 and resumed at 17,
        // this adds 3, so at 20 the elapsed time is 20 - 10 - 3 = 7.
        pauseElapsedTime += now - pauseTime;
        pauseTime = -1.0f;
    }
}

float GameTimer::PauseElapsedTime() const {
    if (!IsPaused()) return pauseElapsedTime;
    return pauseElapsedTime + (Engine::Time::GameTime() - pauseTime);
}

float GameTimer::ElapsedTime() {
    if (!IsLaunched()) return 0.0f;
    const float now = Engine::Time::GameTime();
    const float paused = PauseElapsedTime();
    const float elapsed = now - launchTime - paused;
    LastTime = now;
    LastPauseElapsed = paused;
    LastElapsed = elapsed;
    return elapsed;
}

void GameTimer::Clear() {
    pauseTime = 0.0f;
    launchTime = std::numeric_limits<float>::infinity();
    pauseElapsedTime = 0.0f;
}

}  // namespace Patterns
