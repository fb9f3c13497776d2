#pragma once
// The device's UTC clock (through the engine clock source).
#include "Systems/TimeManager/TimeBehaviour.h"
#include "engine/core/Clock.h"

namespace Systems::TimeManager {

class SystemTimeBehaviour : public TimeBehaviour {
public:
    std::int64_t Time() override { return Engine::Clock::UtcNowTicks(); }
    void UpdateTime() override { InvokeOnTimeFetched(Time()); }
};

}  // namespace Systems::TimeManager
