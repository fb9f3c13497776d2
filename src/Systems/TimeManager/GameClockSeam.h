#pragma once
// SEAM: the game clock's two members that timed events and the first-launch record use, until the
// game clock class lands here. RuntimeTime is the device's UTC time without a kind (what the clock
// answers with its system source); OnTimeInitialized is the clock's announcement. When TimeManager
// arrives, these forward to TimeManager::RuntimeTime() and TimeManager::OnTimeInitialized.
#include "engine/core/Clock.h"
#include "engine/events/Event.h"
#include "engine/text/DateTime.h"

namespace GameClockSeam {

inline Engine::DateTime RuntimeTime() { return Engine::DateTime(Engine::Clock::UtcNowTicks()); }

inline Engine::Event<Engine::DateTime>& OnTimeInitialized() {
    static Engine::Event<Engine::DateTime> event;
    return event;
}

}  // namespace GameClockSeam
