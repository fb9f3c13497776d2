#pragma once
// The frame-rate counters, stepped every frame in list order: 0.3 s and 3 s from the start, others
// added on demand (a period asked for once keeps being measured). A singleton created on first use.
#include <memory>
#include <vector>

#include "CodeLinked/Optimization/FramesCounter.h"
#include "CommonCode/Patterns/Singletons/AutoMonoSingleton.h"

namespace CodeLinked::Optimization {

class FramesCounterManager : public Patterns::Portable::Singletons::AutoMonoSingleton<FramesCounterManager> {
public:
    static constexpr float Tolerance = 0.1f;

    FramesCounterManager() { CreateDefaultCounters(); }

    // The first counter whose period differs from `rate` by less than 0.1; else a new counter of
    // that period, appended and stepped from then on.
    std::shared_ptr<FramesCounter> GetCouner(float rate);
    const std::vector<std::shared_ptr<FramesCounter>>& Counters() const { return _counters; }

    void OnFrame() override;

private:
    void CreateDefaultCounters();
    std::vector<std::shared_ptr<FramesCounter>> _counters;
};

}  // namespace CodeLinked::Optimization
