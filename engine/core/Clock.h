#pragma once
// The device clocks behind one injectable source. Nothing else in the program reads the system clock.
#include <cstdint>
#include <memory>

namespace Engine {

// 100 ns ticks since 0001-01-01 00:00:00.
using Ticks = std::int64_t;

class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual Ticks UtcNowTicks() = 0;
    // Offset of local time from UTC at the given UTC instant, in ticks.
    virtual Ticks LocalOffsetTicks(Ticks utc) = 0;
    // Milliseconds since boot, including sleep.
    virtual std::int64_t BootTimeMs() = 0;
    // A monotonic clock in seconds for pacing the real-time loop.
    virtual double MonotonicSeconds() = 0;
};

class SystemClockSource : public ClockSource {
public:
    Ticks UtcNowTicks() override;
    Ticks LocalOffsetTicks(Ticks utc) override;
    std::int64_t BootTimeMs() override;
    double MonotonicSeconds() override;
};

// A clock that only moves when a test moves it.
class TestClockSource : public ClockSource {
public:
    explicit TestClockSource(Ticks utc = 638000000000000000LL, Ticks localOffset = 0)
        : utc_(utc), offset_(localOffset) {}
    Ticks UtcNowTicks() override { return utc_; }
    Ticks LocalOffsetTicks(Ticks) override { return offset_; }
    std::int64_t BootTimeMs() override { return bootMs_; }
    double MonotonicSeconds() override { return mono_; }

    void SetUtc(Ticks t) { utc_ = t; }
    void SetLocalOffset(Ticks t) { offset_ = t; }
    void SetBootTimeMs(std::int64_t ms) { bootMs_ = ms; }
    // Moves every clock forward by the given seconds.
    void Advance(double seconds) {
        utc_ += static_cast<Ticks>(seconds * 1e7);
        bootMs_ += static_cast<std::int64_t>(seconds * 1000.0);
        mono_ += seconds;
    }

private:
    Ticks utc_;
    Ticks offset_;
    std::int64_t bootMs_ = 1000000;
    double mono_ = 0.0;
};

// The clock of a headless session: it starts at the device's readings and then moves only when the
// session moves it (by each frame's unscaled time), so minutes of play take as long as the frames do.
class SimulatedClockSource : public TestClockSource {
public:
    SimulatedClockSource();
};

namespace Clock {
ClockSource& Source();
// Replaces the process-wide source; returns the previous one.
std::shared_ptr<ClockSource> SetSource(std::shared_ptr<ClockSource> source);
inline Ticks UtcNowTicks() { return Source().UtcNowTicks(); }
inline Ticks LocalNowTicks() {
    Ticks u = Source().UtcNowTicks();
    return u + Source().LocalOffsetTicks(u);
}
inline std::int64_t BootTimeMs() { return Source().BootTimeMs(); }
}  // namespace Clock

}  // namespace Engine
