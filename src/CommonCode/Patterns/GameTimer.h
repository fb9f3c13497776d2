#pragma once
// A pausable stopwatch on the engine's scaled game time (seconds since start, single precision).
#include <limits>
#include <string>

namespace Patterns {

class GameTimer {
public:
    // Starts from now; paused from the start when isPaused.
    void Launch(bool isPaused = false);
    bool IsLaunched() const { return launchTime != std::numeric_limits<float>::infinity(); }
    bool IsPaused() const { return pauseTime > 0.0f; }
    void SetIsPaused(bool value);
    // Finished pauses plus the running one.
    float PauseElapsedTime() const;
    // Game time since launch without the pauses; 0 when not launched. Records the Last* values.
    float ElapsedTime();
    void Clear();
    std::string ToString() const { return "ElapsedTime IsPaused"; }

    float launchTime = std::numeric_limits<float>::infinity();
    // Above 0 while paused; -1 or 0 while running.
    float pauseTime = std::numeric_limits<float>::infinity();
    float pauseElapsedTime = 0.0f;
    float LastTime = 0.0f;
    float LastElapsed = 0.0f;
    float LastPauseElapsed = 0.0f;
};

}  // namespace Patterns
