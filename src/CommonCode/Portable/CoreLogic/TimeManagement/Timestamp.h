#pragma once
// Milliseconds since 1970-01-01 00:00:00 UTC.
#include <compare>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/text/DateTime.h"

namespace Olm::Tavisham::CoreLogic::TimeManagement {

struct Timestamp {
    static constexpr std::int64_t MILLISECONDS_IN_SECOND = 1000;
    static const Engine::DateTime epoch;

    std::int64_t value = 0;

    constexpr Timestamp() = default;
    constexpr explicit Timestamp(std::int64_t v) : value(v) {}
    constexpr explicit operator std::int64_t() const { return value; }

    Engine::DateTime ToDateTime() const;
    int CompareTo(const Timestamp& other) const { return value < other.value ? -1 : value > other.value ? 1 : 0; }
    bool Equals(const Timestamp& other) const { return value == other.value; }
    std::size_t GetHashCode() const { return std::hash<std::int64_t>{}(value); }
    std::string ToString() const { return std::to_string(value); }

    constexpr bool operator==(const Timestamp&) const = default;
    constexpr auto operator<=>(const Timestamp&) const = default;
};

// The whole milliseconds from the epoch to `dateTime` taken in UTC (a local date-time is converted
// first; an unspecified one counts as local, as the platform's conversion does).
struct TimestampExtension {
    static Timestamp ToTimestamp(const Engine::DateTime& dateTime);
};

}  // namespace Olm::Tavisham::CoreLogic::TimeManagement
