#pragma once
// A pluggable source of the game clock's current time, as 100 ns ticks since 0001-01-01.
#include <cstdint>

#include "engine/events/Event.h"

namespace Systems::TimeManager {

class TimeBehaviour {
public:
    virtual ~TimeBehaviour() = default;

    virtual void UpdateTime() = 0;
    virtual std::int64_t Time() = 0;

    void InvokeOnTimeFetched(std::int64_t ticks) { OnTimeFetched.Raise(ticks); }

    Engine::Event<std::int64_t> OnTimeFetched;
};

}  // namespace Systems::TimeManager
