/*
 * Converts between 100 ns ticks and calendar or clock fields, and does the range-checked
 * arithmetic on spans and dates. DaysFromCivil and CivilFromDays are inverse functions that carry
 * the calendar logic: the field constructor goes through the first, and the date getters recompute
 * their fields from the ticks through the second. Additions and subtractions on a DateTime end in
 * Checked, which throws outside the supported range, while conversions between local and UTC time
 * go through Clamp and saturate instead.
 */
#include "engine/text/DateTime.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Engine {

namespace {

constexpr std::int64_t kMaxTicks = 3155378975999999999LL;
constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;

// Rounds toward negative infinity, where C++ division truncates toward zero: FloorDiv(-1, 400) is
// -1, not 0. This keeps the remainder non-negative for days and years before the origin. The
// divisor must not be zero.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Days since 0001-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March here, so January and February belong to the previous year and a
    // leap day becomes the last day of its year.
    y -= m <= 2;
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    // Zero-based day of the March-based year. The 153/5 factor reproduces the 31- and 30-day month
    // pattern: April 1 gives (153 * 1 + 2) / 5 + 1 - 1 = 31, the length of March.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, or 146097 days. For 0001-01-01 the year becomes 0 and both doy and doe
    // are 306, so the result is day 0.
    return era * 146097 + doe - 306;  // 0000-03-01 is day -306 from 0001-01-01
}

struct Civil {
    std::int64_t year;
    int month;
    int day;
};

// Inverse of DaysFromCivil, using the same March-based years. Day 0 gives z = 306, yoe = 0, doy =
// 306 and mp = 10, which is January 1; the final (m <= 2) moves the year from 0 back to 1.
Civil CivilFromDays(std::int64_t days) {
    std::int64_t z = days + 306;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. On the last day of an era, doe = 146096
    // gives (146096 - 100 + 4 - 1) / 365 = 399, so the year stays within 0..399.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2), m, d};
}

// Scales to ticks and rounds to the nearest one, halves away from zero: 1.5 seconds become
// 15000000 ticks.
std::int64_t TicksFromDouble(double value, std::int64_t scale) {
    if (std::isnan(value)) throw std::invalid_argument("TimeSpan does not accept NaN.");
    double t = std::round(value * static_cast<double>(scale));
    // The bounds are -2^63, which fits in 64 bits, and 2^63, which does not, hence the strict
    // upper comparison. The test must come before the cast, because casting an out-of-range double
    // is undefined behavior.
    if (!(t < 9223372036854775808.0) || !(t >= -9223372036854775808.0))
        throw std::out_of_range("TimeSpan overflowed because the duration is too long.");
    return static_cast<std::int64_t>(t);
}

std::int64_t SpanTicks(std::int64_t days, std::int64_t h, std::int64_t m, std::int64_t s, std::int64_t ms) {
    // Milliseconds first: every int argument fits without overflow in 64 bits here.
    std::int64_t totalMs = (((days * 24 + h) * 60 + m) * 60 + s) * 1000 + ms;
    // Largest whole number of milliseconds whose tick count still fits, so the multiplication
    // below cannot overflow.
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / TimeSpan::TicksPerMillisecond;
    if (totalMs > kLimit || totalMs < -kLimit)
        throw std::out_of_range("TimeSpan overflowed because the duration is too long.");
    return totalMs * TimeSpan::TicksPerMillisecond;
}

// The overflow flag is needed besides the range test, because a wrapped sum could land inside the
// valid range.
DateTime Checked(std::int64_t ticks, bool overflow, DateTimeKind kind) {
    if (overflow || ticks < 0 || ticks > kMaxTicks)
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    return DateTime(ticks, kind);
}

// Saturates to the first or last representable tick, so a zone offset applied near either end of
// the range does not throw.
std::int64_t Clamp(std::int64_t t) { return t < 0 ? 0 : (t > kMaxTicks ? kMaxTicks : t); }

}  // namespace

// ---- TimeSpan -------------------------------------------------------------------------------

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : ticks_(SpanTicks(0, hours, minutes, seconds, 0)) {}

// Fields are summed, not range-checked one by one: 90 minutes become 1 hour 30 minutes, and
// negative fields subtract.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(SpanTicks(days, hours, minutes, seconds, milliseconds)) {}

TimeSpan TimeSpan::FromSeconds(double s) { return TimeSpan(TicksFromDouble(s, TicksPerSecond)); }
TimeSpan TimeSpan::FromMilliseconds(double ms) { return TimeSpan(TicksFromDouble(ms, TicksPerMillisecond)); }
TimeSpan TimeSpan::FromMinutes(double m) { return TimeSpan(TicksFromDouble(m, TicksPerMinute)); }
TimeSpan TimeSpan::FromHours(double h) { return TimeSpan(TicksFromDouble(h, TicksPerHour)); }
TimeSpan TimeSpan::FromDays(double d) { return TimeSpan(TicksFromDouble(d, TicksPerDay)); }

// The component getters truncate toward zero, so the parts of a negative span are negative or
// zero: -90 minutes reads as Hours -1 and Minutes -30.
int TimeSpan::Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
int TimeSpan::Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
int TimeSpan::Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
int TimeSpan::Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
int TimeSpan::Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }
double TimeSpan::TotalDays() const { return static_cast<double>(ticks_) / static_cast<double>(TicksPerDay); }
double TimeSpan::TotalHours() const { return static_cast<double>(ticks_) / static_cast<double>(TicksPerHour); }
double TimeSpan::TotalMinutes() const { return static_cast<double>(ticks_) / static_cast<double>(TicksPerMinute); }
double TimeSpan::TotalSeconds() const { return static_cast<double>(ticks_) / static_cast<double>(TicksPerSecond); }
double TimeSpan::TotalMilliseconds() const {
    return static_cast<double>(ticks_) / static_cast<double>(TicksPerMillisecond);
}

// ---- DateTime: calendar ---------------------------------------------------------------------

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
    // Year and month are tested before the day, whose upper limit depends on both.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw std::out_of_range(
            "Hour, Minute, Second and Millisecond parameters describe an un-representable DateTime.");
    // The TicksPer constants are 64-bit, so the int fields are widened before they are multiplied.
    ticks_ = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() { return DateTime(Clock::UtcNowTicks(), DateTimeKind::Utc); }
DateTime DateTime::Now() { return DateTime(Clamp(Clock::LocalNowTicks()), DateTimeKind::Local); }
DateTime DateTime::Today() { return Now().Date(); }

DateTime DateTime::FromUnixSeconds(std::int64_t s, DateTimeKind kind) {
    // The bounds are computed in seconds and checked first, so the multiplication below can
    // neither overflow nor leave the DateTime range.
    constexpr std::int64_t kMinS = -kUnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr std::int64_t kMaxS = (kMaxTicks - kUnixEpochTicks) / TimeSpan::TicksPerSecond;
    if (s < kMinS || s > kMaxS) throw std::out_of_range("Unix seconds out of the DateTime range.");
    return DateTime(kUnixEpochTicks + s * TimeSpan::TicksPerSecond, kind);
}

int DateTime::Year() const { return static_cast<int>(CivilFromDays(FloorDiv(ticks_, TimeSpan::TicksPerDay)).year); }
int DateTime::Month() const { return CivilFromDays(FloorDiv(ticks_, TimeSpan::TicksPerDay)).month; }
int DateTime::Day() const { return CivilFromDays(FloorDiv(ticks_, TimeSpan::TicksPerDay)).day; }
// The tick constructor does not check its argument, so ticks may be negative. Adding 24 before the
// second modulo keeps the hour in 0..23: ticks of -1 floor to hour -1, which gives 23. The minute,
// second and millisecond getters wrap the same way.
int DateTime::Hour() const { return static_cast<int>(FloorDiv(ticks_, TimeSpan::TicksPerHour) % 24 + 24) % 24; }
int DateTime::Minute() const { return static_cast<int>(FloorDiv(ticks_, TimeSpan::TicksPerMinute) % 60 + 60) % 60; }
int DateTime::Second() const { return static_cast<int>(FloorDiv(ticks_, TimeSpan::TicksPerSecond) % 60 + 60) % 60; }
int DateTime::Millisecond() const {
    return static_cast<int>(FloorDiv(ticks_, TimeSpan::TicksPerMillisecond) % 1000 + 1000) % 1000;
}
// Day 0 gives 8 % 7 = 1, Monday, and day 6 gives 14 % 7 = 0, Sunday. The added 8 also keeps the
// sum positive for negative days.
int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((FloorDiv(ticks_, TimeSpan::TicksPerDay) % 7 + 8) % 7);
}
int DateTime::DayOfYear() const {
    const std::int64_t days = FloorDiv(ticks_, TimeSpan::TicksPerDay);
    const Civil c = CivilFromDays(days);
    return static_cast<int>(days - DaysFromCivil(c.year, 1, 1)) + 1;
}
DateTime DateTime::Date() const {
    return DateTime(FloorDiv(ticks_, TimeSpan::TicksPerDay) * TimeSpan::TicksPerDay, kind_);
}
TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks_ - FloorDiv(ticks_, TimeSpan::TicksPerDay) * TimeSpan::TicksPerDay);
}
// Floors, so half a second before the Unix epoch gives -1 rather than 0.
std::int64_t DateTime::ToUnixSeconds() const { return FloorDiv(ticks_ - kUnixEpochTicks, TimeSpan::TicksPerSecond); }

// ---- DateTime: zones and arithmetic ---------------------------------------------------------

DateTime DateTime::ToUniversalTime() const {
    // Only Utc values return unchanged; an Unspecified value is taken as local time.
    if (kind_ == DateTimeKind::Utc) return *this;
    ClockSource& src = Clock::Source();
    // The offset belongs to the UTC instant; a first guess from the local ticks finds it.
    const Engine::Ticks guess = ticks_ - src.LocalOffsetTicks(ticks_);
    return DateTime(Clamp(ticks_ - src.LocalOffsetTicks(guess)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    // Here an Unspecified value is taken as UTC, the opposite of ToUniversalTime. The ticks are
    // then already a UTC instant, so one offset lookup is enough.
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(Clamp(ticks_ + Clock::Source().LocalOffsetTicks(ticks_)), DateTimeKind::Local);
}

DateTime DateTime::AddTicks(std::int64_t t) const {
    std::int64_t r = 0;
    bool overflow = __builtin_add_overflow(ticks_, t, &r);
    return Checked(r, overflow, kind_);
}

// Subtracts directly instead of adding the negated span, because the smallest 64-bit value has no
// positive counterpart.
DateTime DateTime::operator-(TimeSpan s) const {
    std::int64_t r = 0;
    bool overflow = __builtin_sub_overflow(ticks_, s.Ticks(), &r);
    return Checked(r, overflow, kind_);
}

namespace {
// Like TicksFromDouble, but NaN also throws std::out_of_range, and the limit is the length of the
// whole DateTime range, since no longer step could end on a valid date. AddTicks still checks the
// final sum.
std::int64_t AddAmount(double value, std::int64_t scale) {
    if (std::isnan(value))
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    double t = std::round(value * static_cast<double>(scale));
    // Written as a negated comparison on the magnitude, so it covers both signs and infinities
    // before the cast.
    if (!(std::fabs(t) <= static_cast<double>(kMaxTicks)))
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    return static_cast<std::int64_t>(t);
}
}  // namespace

DateTime DateTime::AddSeconds(double s) const { return AddTicks(AddAmount(s, TimeSpan::TicksPerSecond)); }
DateTime DateTime::AddMinutes(double m) const { return AddTicks(AddAmount(m, TimeSpan::TicksPerMinute)); }
DateTime DateTime::AddHours(double h) const { return AddTicks(AddAmount(h, TimeSpan::TicksPerHour)); }
DateTime DateTime::AddDays(double d) const { return AddTicks(AddAmount(d, TimeSpan::TicksPerDay)); }
DateTime DateTime::AddMilliseconds(double ms) const { return AddTicks(AddAmount(ms, TimeSpan::TicksPerMillisecond)); }

}  // namespace Engine
