#pragma once
// The game clock and pause arbiter.
//
// RuntimeTime is the time of the current source (the device's UTC clock unless replaced). A placed
// TimeManager announces the time through OnTimeInitialized on its first frame and then each time more
// than SAVE_RATE seconds of scaled game time have passed (so never while the time scale is 0).
// SetTimeScale arbitrates the engine's time scale between callers: a pause (scale 0) at a priority is
// held until a resume at that priority; a scale is applied only when no held pause is strictly higher.
//
// The static members work without a component. The component is an on-demand scene singleton
// (Instance() finds the placed one, or creates "~TimeManager"); the game places one in a scene.
#include <cstdint>
#include <memory>
#include <vector>

#include "CommonCode/Patterns/GameTimer.h"
#include "CommonCode/Patterns/Singletons/AutoMonoSingleton.h"
#include "Systems/TimeManager/TimeBehaviour.h"
#include "engine/events/Event.h"
#include "engine/text/DateTime.h"

namespace Systems::TimeManager {

class TimeManager : public Patterns::Portable::Singletons::AutoMonoSingleton<TimeManager> {
public:
    static constexpr float SAVE_RATE = 60.0f;

    // The current source's time as a date without a kind.
    static Engine::DateTime RuntimeTime();
    // The current source, a SystemTimeBehaviour when none was set.
    static const std::shared_ptr<TimeBehaviour>& Behaviour();
    // Replaces the source (null: back to the system clock on next use).
    static void SetBehaviour(std::shared_ptr<TimeBehaviour> behaviour);
    static bool IsInitialized() { return true; }
    // The device's UTC date and time (kind UTC).
    static Engine::DateTime SafeTime();

    static void SetTimeScale(float scale, int priority);
    void SetTimeScale(float scale) { SetTimeScale(scale, 0); }
    // The priorities of the pauses currently held (duplicates allowed).
    static const std::vector<int>& PausePriorities() { return _pausePriority; }

    // Raises OnTimeInitialized(dateTime).
    void Initialize(Engine::DateTime dateTime);
    void Serialize() { Initialize(RuntimeTime()); }
    void UpdateTime() {}

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    static inline Engine::Event<Engine::DateTime> OnTimeInitialized;

private:
    static inline std::shared_ptr<TimeBehaviour> _behaviour;
    static inline std::vector<int> _pausePriority;

    Patterns::GameTimer _timer;
};

}  // namespace Systems::TimeManager
