#pragma once
// One frame-rate measurement over a fixed period of real time (unscaled: it runs on while the game
// is paused). Each period it reports the frames counted divided by the nominal period, cut to a
// whole number; the first update measures at once (one frame over the period).
#include <limits>

#include "engine/events/Event.h"

namespace CodeLinked::Optimization {

class FramesCounter {
public:
    explicit FramesCounter(float fpsMeasurePeriod) : _fpsMeasurePeriod(fpsMeasurePeriod) {}

    float FpsMeasurePeriod() const { return _fpsMeasurePeriod; }
    int CurrentFps() const { return m_CurrentFps; }
    // Raises OnChange when the value differs from the current one.
    void SetCurrentFps(int fps);

    // One frame's step at the engine's real time since start-up.
    void Update();
    // One frame's step at the given real time (seconds since start-up).
    void Update(float realTime);

    Engine::Event<int> OnChange;

private:
    float _fpsMeasurePeriod;
    float m_FpsNextPeriod = std::numeric_limits<float>::lowest();  // real time of the last measurement
    int m_FpsAccumulator = 0;                                      // frames since then
    int m_CurrentFps = 0;
};

}  // namespace CodeLinked::Optimization
