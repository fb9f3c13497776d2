#pragma once
// Millisecond conversions of the time service. Milliseconds are a date minus `epoch`, taken without
// any time-zone conversion of the date.
#include <cstdint>

#include "engine/text/DateTime.h"

namespace Services::ConcreteServices::Time::Utils {

class Utils {
public:
    static constexpr std::int64_t MillisecondsInSecond = 1000;
    static inline const Engine::DateTime epoch{1970, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc};

    // Whole milliseconds of (date - epoch), truncated toward zero.
    static std::int64_t ToEpochTime(const Engine::DateTime& date) {
        return (date.Ticks() - epoch.Ticks()) / Engine::TimeSpan::TicksPerMillisecond;
    }
    static Engine::DateTime ToEpochDateTime(std::int64_t milliseconds) {
        return epoch.AddTicks(milliseconds * Engine::TimeSpan::TicksPerMillisecond);
    }
    static std::int64_t SecondsToMilliseconds(std::int64_t seconds) { return seconds * MillisecondsInSecond; }
    static Engine::DateTime ToMidnight(const Engine::DateTime& date) {
        return Engine::DateTime(date.Year(), date.Month(), date.Day(), 0, 0, 0, 0, Engine::DateTimeKind::Utc);
    }
};

}  // namespace Services::ConcreteServices::Time::Utils
