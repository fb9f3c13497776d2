#pragma once
// Dates as 100 ns ticks since 0001-01-01 with a kind, and time spans, with the invariant text forms.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Clock.h"

namespace Engine {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10000;
    static constexpr std::int64_t TicksPerSecond = 10000000;
    static constexpr std::int64_t TicksPerMinute = 600000000;
    static constexpr std::int64_t TicksPerHour = 36000000000;
    static constexpr std::int64_t TicksPerDay = 864000000000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // The field constructors and the From* factories throw std::out_of_range when the span does not fit
    // in 64-bit ticks (and std::invalid_argument for NaN); From* round to the nearest tick.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static TimeSpan FromSeconds(double s);
    static TimeSpan FromMilliseconds(double ms);
    static TimeSpan FromMinutes(double m);
    static TimeSpan FromHours(double h);
    static TimeSpan FromDays(double d);
    static constexpr TimeSpan Zero() { return TimeSpan(0); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    int Days() const;
    int Hours() const;
    int Minutes() const;
    int Seconds() const;
    int Milliseconds() const;
    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    double TotalMilliseconds() const;

    TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    TimeSpan operator-() const { return TimeSpan(-ticks_); }
    auto operator<=>(const TimeSpan&) const = default;

    // "c" form: [-][d.]hh:mm:ss[.fffffff]
    std::string ToString() const;
    // Custom form "hh\:mm\:ss" (also "mm\:ss"...): two-digit hours, minutes and seconds, no days, no sign.
    // Specifiers d..dddddddd h hh m mm s ss f..fffffff F..FFFFFFF, quoted literals and "\x" escapes; other
    // characters are copied. "c"/"t"/"T" is the standard form, "g" [-][d:]h:mm:ss[.FFFFFFF],
    // "G" [-]d:hh:mm:ss.fffffff.
    std::string ToString(const std::string& format) const;
    // Reads the "c" form (also "d", "h:mm", "d:hh:mm:ss"); blanks around allowed; hours 0..23, minutes
    // and seconds 0..59, up to seven fraction digits. Empty when the text is anything else or out of range.
    static std::optional<TimeSpan> Parse(const std::string& text);

private:
    std::int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks), kind_(kind) {}
    // Throws std::out_of_range for a field out of its range (year 1..9999, a real day of the month, ...).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();
    static constexpr DateTime MinValue() { return DateTime(0); }
    static constexpr DateTime MaxValue() { return DateTime(3155378975999999999LL); }
    static bool IsLeapYear(int year);
    // Days of the month (1..12) in the year; 0 for a month out of range.
    static int DaysInMonth(int year, int month);
    static DateTime FromUnixSeconds(std::int64_t s, DateTimeKind kind = DateTimeKind::Utc);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfWeek() const;  // 0 = Sunday
    int DayOfYear() const;
    DateTime Date() const;
    TimeSpan TimeOfDay() const;
    std::int64_t ToUnixSeconds() const;

    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    static DateTime SpecifyKind(DateTime d, DateTimeKind kind) { return DateTime(d.ticks_, kind); }

    // Adding moves the ticks and keeps the kind; a result outside MinValue..MaxValue throws
    // std::out_of_range. Fractional amounts are rounded to the nearest tick.
    DateTime Add(TimeSpan s) const { return AddTicks(s.Ticks()); }
    DateTime AddSeconds(double s) const;
    DateTime AddMinutes(double m) const;
    DateTime AddHours(double h) const;
    DateTime AddDays(double d) const;
    DateTime AddMilliseconds(double ms) const;
    DateTime AddTicks(std::int64_t t) const;
    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const;
    TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
    // Comparison by ticks only (the kind is ignored).
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

    // "MM/dd/yyyy HH:mm:ss" (the invariant general form).
    std::string ToString() const;
    // Custom formats: y.. M MM MMM MMMM d dd ddd dddd H HH h hh m mm s ss f.. F.. t tt K z zz zzz, quoted
    // literals and "\x" escapes. One-letter standard forms: "o"/"O" round-trip
    // "yyyy-MM-ddTHH:mm:ss.fffffff" + "Z" (UTC) / "+hh:mm" (local) / nothing (unspecified); "s", "u", "G"
    // (the general form), "g", "d", "D", "t", "T", "f", "F", "r"/"R", "M", "Y". English names only.
    std::string ToString(const std::string& format) const;
    // Round-trip "o" parse: a "Z" or an offset converts to local time; no zone is taken as written.
    static std::optional<DateTime> ParseRoundTrip(const std::string& text);
    // Exact parse against a custom or one-letter format: whole text, no blanks around, digit counts as
    // written ("MM" two digits, "M" one or two, "fffffff" exactly seven). A zone (K, z) converts to local
    // time as above. Without year, month and day the date is today's.
    static std::optional<DateTime> ParseExact(const std::string& text, const std::string& format);
    // Lenient invariant parse, blanks around allowed: "M/d/yyyy[ H:mm[:ss[.f..]][ AM|PM]]",
    // "yyyy-M-d" / "yyyy/M/d" with an optional "T" or blank then the time and an optional "Z" / "+hh:mm"
    // (converted to local time, kind Local), or a time alone (today's date). Empty on anything else.
    static std::optional<DateTime> Parse(const std::string& text);

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Engine
