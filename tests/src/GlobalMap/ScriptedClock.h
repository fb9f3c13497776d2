#pragma once
// A game clock the test moves by hand (install with TimeManager::SetBehaviour).
#include <cstdint>

#include "Systems/TimeManager/TimeBehaviour.h"
#include "engine/text/DateTime.h"

namespace TravelTests {

class ScriptedClock : public Systems::TimeManager::TimeBehaviour {
public:
    void UpdateTime() override {}
    std::int64_t Time() override { return now.Ticks(); }
    Engine::DateTime now = Engine::DateTime(2026, 7, 1, 12, 0, 0);
};

}  // namespace TravelTests
