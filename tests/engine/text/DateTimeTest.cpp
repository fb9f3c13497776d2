/*
 * Pins down how DateTime counts ticks, does calendar arithmetic, converts between UTC and local
 * time, and writes and reads text. The calendar and arithmetic tests need no time zone. The
 * ZoneTest ones first set an offset, and where needed a current time, through the fixture, and
 * their expected values follow from it. Equality looks at ticks and not at the kind, so tests that
 * care about Utc, Local or Unspecified check Kind separately.
 */
#include <cmath>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "ZoneFixture.h"

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

namespace {
DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, 0, DateTimeKind::Utc);
}
}  // namespace

TEST(DateTimeCalendar, KnownTicksAndFields) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000LL);
    // A millisecond is 10000 ticks, so 9999 more after .999 reach the last tick of the range.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999).Ticks(), DateTime::MaxValue().Ticks());

    struct Case {
        int y, m, d, dow, doy;
    };
    // The fourth number is the weekday with Sunday as 0, the fifth the day of the year counted
    // from 1. Day 60 is February 29 in 2000 but March 1 in 2100, which is not a leap year.
    const Case cases[] = {
        {1, 1, 1, 1, 1},    {1970, 1, 1, 4, 1},   {2000, 2, 29, 2, 60}, {2000, 12, 31, 0, 366}, {2023, 12, 31, 0, 365},
        {2024, 1, 1, 1, 1}, {2024, 2, 29, 4, 60}, {2100, 3, 1, 1, 60},  {1600, 2, 29, 2, 60},   {9999, 12, 31, 5, 365},
    };
    for (const Case& c : cases) {
        DateTime d(c.y, c.m, c.d, 13, 14, 15, 16);
        SCOPED_TRACE(d.ToString());
        EXPECT_EQ(d.Year(), c.y);
        EXPECT_EQ(d.Month(), c.m);
        EXPECT_EQ(d.Day(), c.d);
        EXPECT_EQ(d.Hour(), 13);
        EXPECT_EQ(d.Minute(), 14);
        EXPECT_EQ(d.Second(), 15);
        EXPECT_EQ(d.Millisecond(), 16);
        EXPECT_EQ(d.DayOfWeek(), c.dow);
        EXPECT_EQ(d.DayOfYear(), c.doy);
        EXPECT_EQ(d.Date(), DateTime(c.y, c.m, c.d));
        EXPECT_EQ(d.TimeOfDay(), TimeSpan(0, 13, 14, 15, 16));
    }
}

TEST(DateTimeCalendar, LeapYearsAndInvalidFieldsThrow) {
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    // Divisible by 100 but not by 400, so not a leap year, unlike 2000.
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    // An impossible month gives 0 here, whereas the constructor throws for impossible fields.
    EXPECT_EQ(DateTime::DaysInMonth(2024, 13), 0);
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 4, 31), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    // Seconds end at 59; there is no room for a leap second.
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 60), std::out_of_range);
}

TEST(DateTimeArithmetic, CrossesBoundariesAndKeepsKind) {
    EXPECT_EQ(Utc(2023, 12, 31, 23, 59, 59).AddSeconds(1), Utc(2024, 1, 1));
    EXPECT_EQ(Utc(2024, 3, 1).AddDays(-1), Utc(2024, 2, 29));
    EXPECT_EQ(Utc(2023, 3, 1).AddDays(-1), Utc(2023, 2, 28));
    EXPECT_EQ(Utc(2024, 1, 1).AddHours(-0.5).ToString(), "12/31/2023 23:30:00");
    EXPECT_EQ(Utc(2024, 1, 1).AddMinutes(90).Kind(), DateTimeKind::Utc);
    // 1.5 milliseconds times 10000 ticks is 15000, so the fractional part is kept.
    EXPECT_EQ(DateTime(2024, 1, 1).AddMilliseconds(1.5).Ticks() - DateTime(2024, 1, 1).Ticks(), 15000);
    // Fractions round to the nearest tick rather than truncating a binary 0.3.
    EXPECT_EQ(DateTime(0).AddSeconds(0.3).Ticks(), 3000000);

    // From 06:00 on January 2 back to midnight on January 1 is minus 30 hours, or minus 108000
    // seconds. The span is built from minus one day and minus six hours, each part carrying its
    // own sign.
    TimeSpan back = Utc(2024, 1, 1) - Utc(2024, 1, 2, 6);
    EXPECT_EQ(back, TimeSpan(-1, -6, 0, 0));
    EXPECT_DOUBLE_EQ(back.TotalSeconds(), -108000.0);
    EXPECT_EQ(Utc(2024, 1, 2) - TimeSpan(1, 0, 0, 0), Utc(2024, 1, 1));
    EXPECT_LT(Utc(2024, 1, 1), Utc(2024, 1, 1).AddTicks(1));
    // Comparison ignores the kind.
    EXPECT_EQ(DateTime(5, DateTimeKind::Utc), DateTime(5, DateTimeKind::Local));
}

TEST(DateTimeArithmetic, LeavingTheRangeThrows) {
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue() - TimeSpan(1), std::out_of_range);
    // This sum does not even fit in 64 bits, so the range check must not depend on a wrapped
    // result.
    EXPECT_THROW(DateTime::MaxValue() + TimeSpan(INT64_MAX), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddDays(1e300), std::out_of_range);
    // NaN compares false with both ends of the range, so a plain test for too small or too large
    // would let it through.
    EXPECT_THROW(DateTime::MinValue().AddDays(std::nan("")), std::out_of_range);
    EXPECT_NO_THROW(DateTime::MaxValue().AddTicks(0));
}

TEST(DateTimeArithmetic, UnixSeconds) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0), Utc(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixSeconds(1700000000).ToUnixSeconds(), 1700000000);
    EXPECT_EQ(DateTime::FromUnixSeconds(-1).ToString("yyyy-MM-dd HH:mm:ss"), "1969-12-31 23:59:59");
    // Five ticks after 23:59:59 is 0.9999995 seconds before 1970. Cutting toward zero would give
    // 0, while flooring gives -1.
    EXPECT_EQ(Utc(1969, 12, 31, 23, 59, 59).AddTicks(5).ToUnixSeconds(), -1);  // floors
    // Turning this many seconds into ticks would overflow, and it has to be reported as out of
    // range.
    EXPECT_THROW(DateTime::FromUnixSeconds(INT64_MAX), std::out_of_range);
}

TEST_F(ZoneTest, ConversionsGoThroughTheClockSource) {
    // Three arguments mean hours, minutes and seconds; the four-argument form used elsewhere
    // starts with days.
    SetOffset(TimeSpan(2, 0, 0));
    // Late enough that two hours more cross midnight, so a conversion that changed only the hour
    // would fail.
    const DateTime utc = Utc(2024, 1, 1, 23, 30, 0);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToString("yyyy-MM-dd HH:mm:ss"), "2024-01-02 01:30:00");
    // A value that is already local is not shifted a second time.
    EXPECT_EQ(local.ToLocalTime(), local);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.ToUniversalTime(), utc);
    // Unspecified counts as local going to UTC and as UTC going to local.
    const DateTime plain(utc.Ticks());
    // The same 23:30 becomes 21:30 when read as local and sent to UTC, and 01:30 the next day when
    // read as UTC and sent to local.
    EXPECT_EQ(plain.ToUniversalTime(), utc.AddHours(-2));
    EXPECT_EQ(plain.ToLocalTime(), local);
    // Conversions at the ends of the range clamp instead of leaving it.
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime().Ticks(), 0);
    // With a positive offset, going to UTC can fall below the minimum and going to local can pass
    // the maximum, so each end is tried in the direction that would leave the range.
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime().Ticks(), DateTime::MaxValue().Ticks());

    SetUtcNow(utc);
    EXPECT_EQ(DateTime::UtcNow(), utc);
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), local);
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    // Today follows the local date: UTC is still on January 1 while local time has reached January
    // 2.
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 1, 2));
}

TEST_F(ZoneTest, TextForms) {
    SetOffset(TimeSpan(-5, -30, 0));
    // The added ticks fill all seven fraction digits, so a lost or misplaced digit shows in the
    // "o" form.
    const DateTime d = DateTime(2024, 3, 5, 7, 8, 9, 0).AddTicks(1234567);
    EXPECT_EQ(d.ToString(), "03/05/2024 07:08:09");
    EXPECT_EQ(d.ToString("G"), "03/05/2024 07:08:09");
    EXPECT_EQ(d.ToString("yyyy-MM-dd HH:mm:ss"), "2024-03-05 07:08:09");
    EXPECT_EQ(d.ToString("o"), "2024-03-05T07:08:09.1234567");
    // The kind decides the ending: nothing for Unspecified, Z for Utc and the signed offset for
    // Local.
    EXPECT_EQ(DateTime::SpecifyKind(d, DateTimeKind::Utc).ToString("o"), "2024-03-05T07:08:09.1234567Z");
    EXPECT_EQ(DateTime::SpecifyKind(d, DateTimeKind::Local).ToString("o"), "2024-03-05T07:08:09.1234567-05:30");
    // The offset is looked up when the text is written. The value itself does not store one, so
    // the same ticks now end in +09:00.
    SetOffset(TimeSpan(9, 0, 0));
    EXPECT_EQ(DateTime::SpecifyKind(d, DateTimeKind::Local).ToString("O"), "2024-03-05T07:08:09.1234567+09:00");

    EXPECT_EQ(DateTime(5, 1, 2, 3, 4, 5).ToString(), "01/02/0005 03:04:05");
    EXPECT_EQ(DateTime(2024, 12, 31, 23, 0, 0).ToString("dd.MM.yy h:mm tt"), "31.12.24 11:00 PM");
    EXPECT_EQ(DateTime(2024, 3, 5).ToString("ddd, dd MMM yyyy HH':'mm':'ss 'GMT'"), "Tue, 05 Mar 2024 00:00:00 GMT");
    EXPECT_EQ(DateTime(2024, 3, 5).ToString("dddd d MMMM"), "Tuesday 5 March");
    // Lowercase f keeps trailing zeros and uppercase F drops them, so 400 milliseconds print as
    // .400 or .4.
    EXPECT_EQ(DateTime(2024, 3, 5, 1, 2, 3, 400).ToString("HH:mm:ss.fff|ss.FFFF|ss.FFF"), "01:02:03.400|03.4|03.4");
    // With no fraction left to print, F also removes the dot before it.
    EXPECT_EQ(DateTime(2024, 3, 5, 1, 2, 3).ToString("ss.FFF"), "03");
    // The backslash makes the next letter literal and quotes do so for a whole run, so this y and
    // MM are not read as date fields.
    EXPECT_EQ(DateTime(2024, 3, 5).ToString("yyyy\\y'MM'"), "2024yMM");
}

TEST_F(ZoneTest, RoundTripParseRules) {
    SetOffset(TimeSpan(2, 0, 0));
    struct Case {
        const char* text;
        bool ok;
        const char* local;
        DateTimeKind kind;
    };
    // With local time two hours ahead of UTC, 07:08 at +01:00 is 06:08 UTC and so 08:08 local. The
    // form demands a T and exactly seven fraction digits. The year 1 entry with +01:00 is well
    // formed but is refused because its UTC instant lies before the range.
    const Case cases[] = {
        // A zone converts to local time; no zone is taken as written.
        {"2024-03-05T07:08:09.1234567Z", true, "2024-03-05 09:08:09.1234567", DateTimeKind::Local},
        {"2024-03-05T07:08:09.1234567+01:00", true, "2024-03-05 08:08:09.1234567", DateTimeKind::Local},
        {"2024-03-05T23:30:00.0000000-03:00", true, "2024-03-06 04:30:00.0000000", DateTimeKind::Local},
        {"2024-03-05T07:08:09.1234567", true, "2024-03-05 07:08:09.1234567", DateTimeKind::Unspecified},
        {"2024-12-31T23:00:00.0000000Z", true, "2025-01-01 01:00:00.0000000", DateTimeKind::Local},
        // Not the round-trip form.
        {"2024-03-05 07:08:09.1234567Z", false, "", DateTimeKind::Unspecified},
        {"2024-03-05T07:08:09Z", false, "", DateTimeKind::Unspecified},
        {"2024-03-05T07:08:09.123Z", false, "", DateTimeKind::Unspecified},
        {"\"2024-03-05T07:08:09.1234567Z\"", false, "", DateTimeKind::Unspecified},
        {" 2024-03-05T07:08:09.1234567Z", false, "", DateTimeKind::Unspecified},
        {"2024-03-05T07:08:09.1234567Zx", false, "", DateTimeKind::Unspecified},
        {"2024-02-30T07:08:09.1234567Z", false, "", DateTimeKind::Unspecified},
        {"2024-03-05T24:08:09.1234567Z", false, "", DateTimeKind::Unspecified},
        {"2024-03-05T07:08:09.1234567+15:00", false, "", DateTimeKind::Unspecified},
        {"0001-01-01T00:00:00.0000000+01:00", false, "", DateTimeKind::Unspecified},
        {"", false, "", DateTimeKind::Unspecified},
        {"03/05/2024 07:08:09", false, "", DateTimeKind::Unspecified},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto d = DateTime::ParseRoundTrip(c.text);
        ASSERT_EQ(d.has_value(), c.ok);
        // Rejected rows carry filler in the last two columns, which must not be compared.
        if (!c.ok) continue;
        EXPECT_EQ(d->ToString("yyyy-MM-dd HH:mm:ss.fffffff"), c.local);
        EXPECT_EQ(d->Kind(), c.kind);
    }
}

TEST_F(ZoneTest, RoundTripFormReadsBack) {
    SetOffset(TimeSpan(-7, 0, 0));
    const DateTime base = DateTime(2031, 7, 4, 12, 0, 0).AddTicks(42);
    for (DateTimeKind kind : {DateTimeKind::Local, DateTimeKind::Unspecified, DateTimeKind::Utc}) {
        // SpecifyKind changes the label and leaves the ticks alone, so all three values show 12:00
        // on the clock.
        const DateTime d = DateTime::SpecifyKind(base, kind);
        auto back = DateTime::ParseRoundTrip(d.ToString("o"));
        ASSERT_TRUE(back.has_value()) << d.ToString("o");
        // UTC comes back as the same instant in local time.
        EXPECT_EQ(*back, kind == DateTimeKind::Utc ? d.ToLocalTime() : d);
        // Only Unspecified survives as it was; Utc returns as Local. At minus seven hours, 12:00
        // UTC comes back as 05:00, which the comparison by ticks above can tell apart.
        EXPECT_EQ(back->Kind(), kind == DateTimeKind::Unspecified ? DateTimeKind::Unspecified : DateTimeKind::Local);
    }
}

TEST_F(ZoneTest, ParseExactCustomForms) {
    auto d = DateTime::ParseExact("2024-03-05 07:08:09", "yyyy-MM-dd HH:mm:ss");
    ASSERT_TRUE(d);
    EXPECT_EQ(*d, DateTime(2024, 3, 5, 7, 8, 9));
    EXPECT_EQ(d->Kind(), DateTimeKind::Unspecified);
    // MM wants two digits, while the single-letter forms further down accept one.
    EXPECT_FALSE(DateTime::ParseExact("2024-3-05 07:08:09", "yyyy-MM-dd HH:mm:ss"));
    EXPECT_FALSE(DateTime::ParseExact("2024-03-05 07:08", "yyyy-MM-dd HH:mm:ss"));
    EXPECT_FALSE(DateTime::ParseExact("2024-03-05T07:08:09", "yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(DateTime::ParseExact("03/05/2024 17:08:09", "MM/dd/yyyy HH:mm:ss"), DateTime(2024, 3, 5, 17, 8, 9));
    // An HTTP date header, weekday checked against the date.
    const std::string header = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
    EXPECT_EQ(DateTime::ParseExact("Tue, 05 Mar 2024 07:08:09 GMT", header), DateTime(2024, 3, 5, 7, 8, 9));
    // March 5, 2024 is a Tuesday, so a well-formed but wrong weekday fails the parse.
    EXPECT_FALSE(DateTime::ParseExact("Mon, 05 Mar 2024 07:08:09 GMT", header));
    EXPECT_FALSE(DateTime::ParseExact("Tue, 05 Mar 2024 07:08:09", header));
    EXPECT_EQ(DateTime::ParseExact("5/3/24 1:02 PM", "d/M/yy h:mm tt"), DateTime(2024, 3, 5, 13, 2, 0));
    // Twelve in the morning is hour 0, not 12. The text has no date, so only the hour is checked.
    EXPECT_EQ(DateTime::ParseExact("12:00 AM", "hh:mm tt")->Hour(), 0);
    // The 12-hour field stops at 12, even though 13:00 alone would be a valid time.
    EXPECT_FALSE(DateTime::ParseExact("13:00 PM", "hh:mm tt"));
    EXPECT_FALSE(DateTime::ParseExact("x", ""));
}

TEST_F(ZoneTest, LenientParse) {
    SetOffset(TimeSpan(1, 0, 0));
    // The current time has to be fixed because a text with only a time takes today's date, here
    // June 7, 2030.
    SetUtcNow(DateTime(2030, 6, 7, 12, 0, 0, 0, DateTimeKind::Utc));
    struct Case {
        const char* text;
        const char* expected;
        DateTimeKind kind;
    };
    // Slashed dates are read month first unless they begin with the year. Fraction digits after
    // the seventh are cut off, and a zone converts to local time: 07:08 at +03:00 is 04:08 UTC and
    // 05:08 local.
    const Case good[] = {
        {"03/05/2024 07:08:09", "2024-03-05 07:08:09.0000000", DateTimeKind::Unspecified},
        {"  3/5/2024 7:08:09 ", "2024-03-05 07:08:09.0000000", DateTimeKind::Unspecified},
        {"3/5/2024 7:08 PM", "2024-03-05 19:08:00.0000000", DateTimeKind::Unspecified},
        {"03/05/2024", "2024-03-05 00:00:00.0000000", DateTimeKind::Unspecified},
        {"2024-03-05", "2024-03-05 00:00:00.0000000", DateTimeKind::Unspecified},
        {"2024/3/5 07:08:09", "2024-03-05 07:08:09.0000000", DateTimeKind::Unspecified},
        {"2024-03-05 07:08:09", "2024-03-05 07:08:09.0000000", DateTimeKind::Unspecified},
        {"2024-03-05T07:08:09.5", "2024-03-05 07:08:09.5000000", DateTimeKind::Unspecified},
        {"2024-03-05T07:08:09.123456789", "2024-03-05 07:08:09.1234567", DateTimeKind::Unspecified},
        {"2024-03-05T07:08:09Z", "2024-03-05 08:08:09.0000000", DateTimeKind::Local},
        {"2024-03-05T07:08:09.1234567+03:00", "2024-03-05 05:08:09.1234567", DateTimeKind::Local},
        {"2024-02-29 23:59:59", "2024-02-29 23:59:59.0000000", DateTimeKind::Unspecified},
        {"07:08:09", "2030-06-07 07:08:09.0000000", DateTimeKind::Unspecified},
    };
    for (const Case& c : good) {
        SCOPED_TRACE(c.text);
        auto d = DateTime::Parse(c.text);
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->ToString("yyyy-MM-dd HH:mm:ss.fffffff"), c.expected);
        EXPECT_EQ(d->Kind(), c.kind);
    }
    // Lenient parsing still refuses dates that do not exist, two-digit years, an hour without
    // minutes and leftover characters.
    for (const char* bad : {"", "   ", "hello", "13/01/2024", "02/30/2023", "2023-02-29", "2024-03-05X", "03/05/24",
                            "03/05/2024 25:00:00", "03/05/2024 07:60", "03/05/2024 07", "1,5",
                            "2024-03-05T07:08:09+99:00", "3/5/2024 13:00 PM"}) {
        EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
    }
    // Fraction digits past what a number holds are read and dropped, never overflowing.
    const std::string longFraction = "0:00:00.0000000" + std::string(22, '9');
    // The seven zeros use up the tick digits. The 22 nines after them would overflow a 64-bit
    // number if collected, and they must not round the result up by a tick.
    ASSERT_TRUE(DateTime::Parse(longFraction).has_value());
    EXPECT_EQ(DateTime::Parse(longFraction)->ToString("HH:mm:ss.fffffff"), "00:00:00.0000000");
    // The invariant general form reads back as written, for any date of the range.
    for (const DateTime& d :
         {DateTime(1, 1, 1), DateTime(2024, 12, 31, 23, 59, 59), DateTime(9999, 12, 31, 23, 59, 59)}) {
        // General text has no fraction, so these samples all sit on whole seconds; smaller parts
        // would be lost on the way back.
        EXPECT_EQ(DateTime::Parse(d.ToString()), d) << d.ToString();
    }
}
