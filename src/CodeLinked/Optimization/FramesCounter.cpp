#include "CodeLinked/Optimization/FramesCounter.h"

#include "engine/time/Time.h"

namespace CodeLinked::Optimization {

void FramesCounter::SetCurrentFps(int fps) {
    if (fps == m_CurrentFps) return;
    m_CurrentFps = fps;
    OnChange.Raise(fps);
}

void FramesCounter::Update() { Update(Engine::Time::RealTime()); }

void FramesCounter::Update(float realTime) {
    ++m_FpsAccumulator;
    if (!(realTime > m_FpsNextPeriod + _fpsMeasurePeriod)) return;
    // Divided by the nominal period, not by the time that really passed.
    SetCurrentFps(static_cast<int>(static_cast<float>(m_FpsAccumulator) / _fpsMeasurePeriod));
    m_FpsAccumulator = 0;
    m_FpsNextPeriod = realTime;
}

}  // namespace CodeLinked::Optimization
