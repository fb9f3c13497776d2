/*
 * Shares frame counters between listeners and steps them all with one time reading per frame.
 */
#include "CodeLinked/Optimization/FramesCounterManager.h"

#include <cmath>

#include "engine/time/Time.h"

namespace CodeLinked::Optimization {

void FramesCounterManager::CreateDefaultCounters() {
    _counters = {std::make_shared<FramesCounter>(0.3f), std::make_shared<FramesCounter>(3.0f)};
}

// A rate of 0.35 gets the 0.3 counter, while 0.5 adds a new one.
std::shared_ptr<FramesCounter> FramesCounterManager::GetCouner(float rate) {
    for (const auto& counter : _counters)
        if (std::fabs(counter->FpsMeasurePeriod() - rate) < Tolerance) return counter;
    return _counters.emplace_back(std::make_shared<FramesCounter>(rate));
}

void FramesCounterManager::OnFrame() {
    if (_counters.empty()) CreateDefaultCounters();
    const float now = Engine::Time::RealTime();
    // Indexed because an OnChange handler may call GetCouner, whose append can invalidate
    // iterators.
    for (std::size_t i = 0; i < _counters.size(); ++i) _counters[i]->Update(now);
}

}  // namespace CodeLinked::Optimization
