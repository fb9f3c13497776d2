/*
 * Reads the device clocks and holds the replaceable source that the Clock functions go through.
 * The system source converts each platform reading to ticks, milliseconds or seconds; the
 * simulated one copies three of those readings once and then stands still until moved.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace Engine {

namespace {
constexpr Ticks kUnixEpochTicks = 621355968000000000LL;
std::shared_ptr<ClockSource> g_source = std::make_shared<SystemClockSource>();
std::mutex g_mutex;
}  // namespace

Ticks SystemClockSource::UtcNowTicks() {
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
                  .count();
    // One tick is 100 ns, so 1,500 ns past the Unix epoch adds 15 ticks.
    return kUnixEpochTicks + ns / 100;
}

Ticks SystemClockSource::LocalOffsetTicks(Ticks utc) {
    std::time_t t = static_cast<std::time_t>((utc - kUnixEpochTicks) / 10000000LL);
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<Ticks>(local.tm_gmtoff) * 10000000LL;
}

std::int64_t SystemClockSource::BootTimeMs() {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

double SystemClockSource::MonotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

SimulatedClockSource::SimulatedClockSource() {
    SystemClockSource system;
    const Ticks utc = system.UtcNowTicks();
    SetUtc(utc);
    SetLocalOffset(system.LocalOffsetTicks(utc));
    // The monotonic reading is not copied: it starts at 0 and grows only through Advance.
    SetBootTimeMs(system.BootTimeMs());
}

namespace Clock {
ClockSource& Source() {
    std::lock_guard lock(g_mutex);
    return *g_source;
}
std::shared_ptr<ClockSource> SetSource(std::shared_ptr<ClockSource> source) {
    std::lock_guard lock(g_mutex);
    auto prev = g_source;
    // Null installs a fresh system source, so g_source is never empty and Source() can dereference
    // it without a test.
    g_source = source ? std::move(source) : std::make_shared<SystemClockSource>();
    return prev;
}
}  // namespace Clock

}  // namespace Engine
