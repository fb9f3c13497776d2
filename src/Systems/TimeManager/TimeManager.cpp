/*
 * Serves the current time from a replaceable source and settles which caller may set the engine's
 * time scale. Source and held pauses are static and so shared by all callers, while the component
 * only adds the repeated time announcements.
 */
#include "Systems/TimeManager/TimeManager.h"

#include <algorithm>

#include "Systems/TimeManager/SystemTimeBehaviour.h"
#include "engine/time/Time.h"

namespace Systems::TimeManager {

Engine::DateTime TimeManager::RuntimeTime() { return Engine::DateTime(Behaviour()->Time()); }

const std::shared_ptr<TimeBehaviour>& TimeManager::Behaviour() {
    if (!_behaviour) _behaviour = std::make_shared<SystemTimeBehaviour>();
    return _behaviour;
}

void TimeManager::SetBehaviour(std::shared_ptr<TimeBehaviour> behaviour) { _behaviour = std::move(behaviour); }

Engine::DateTime TimeManager::SafeTime() { return Engine::DateTime::UtcNow(); }

// A resume removes one matching hold, then any strictly higher hold still blocks it. With a pause
// held at 5, scale 1 at priority 0 changes nothing; scale 1 at priority 5 drops the hold and is
// applied.
void TimeManager::SetTimeScale(float scale, int priority) {
    if (scale != 0.0f) {
        auto it = std::find(_pausePriority.begin(), _pausePriority.end(), priority);
        if (it != _pausePriority.end()) _pausePriority.erase(it);
    } else {
        _pausePriority.push_back(priority);
    }
    const bool blocked =
        std::any_of(_pausePriority.begin(), _pausePriority.end(), [priority](int held) { return held > priority; });
    if (!blocked) Engine::Time::SetScale(scale);
}

void TimeManager::Initialize(Engine::DateTime dateTime) { OnTimeInitialized.Raise(dateTime); }

void TimeManager::OnCreate() { AutoMonoSingleton::OnCreate(); }

void TimeManager::OnStart() { Initialize(RuntimeTime()); }

void TimeManager::OnFrame() {
    if (!_timer.IsLaunched()) _timer.Launch(false);
    if (_timer.ElapsedTime() > SAVE_RATE) {
        _timer.Launch(false);
        Serialize();
    }
}

}  // namespace Systems::TimeManager
