/*
 * Checks TimeSpan, a signed 64-bit count of 100-nanosecond ticks, through its constructors,
 * factories, text forms and parser. The tests compare ticks or whole spans, so different ways of
 * writing one duration must meet in the same value. Spans out of range throw when built from
 * numbers, while Parse returns an empty optional for text it refuses.
 */
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/text/DateTime.h"

using Engine::TimeSpan;

TEST(TimeSpan, FieldsAndTotals) {
    const TimeSpan s(1, 2, 3, 4, 5);
    // The five arguments run from days to milliseconds, and one millisecond is 10000 ticks.
    EXPECT_EQ(s.Ticks(), ((((1LL * 24 + 2) * 60 + 3) * 60 + 4) * 1000 + 5) * 10000);
    EXPECT_EQ(s.Days(), 1);
    EXPECT_EQ(s.Hours(), 2);
    EXPECT_EQ(s.Minutes(), 3);
    EXPECT_EQ(s.Seconds(), 4);
    EXPECT_EQ(s.Milliseconds(), 5);
    // Components of a negative span are negative.
    const TimeSpan n = -TimeSpan(0, 1, 30, 0);
    // Minus 90 minutes splits into -1 hour and -30 minutes, so the fields still add up to the
    // total.
    EXPECT_EQ(n.Hours(), -1);
    EXPECT_EQ(n.Minutes(), -30);
    EXPECT_DOUBLE_EQ(n.TotalMinutes(), -90.0);
    EXPECT_DOUBLE_EQ(TimeSpan(36, 0, 0).TotalDays(), 1.5);
    EXPECT_EQ(TimeSpan(0, 0, 61), TimeSpan(0, 1, 1));
    // Fields of mixed sign are simply summed: -60 + 30 seconds is -30.
    EXPECT_EQ(TimeSpan(0, -1, 30).Ticks(), -30 * TimeSpan::TicksPerSecond);
}

TEST(TimeSpan, FactoriesRoundToTicksAndRejectOverflow) {
    EXPECT_EQ(TimeSpan::FromSeconds(0.1).Ticks(), 1000000);
    EXPECT_EQ(TimeSpan::FromSeconds(-1.5).Ticks(), -15000000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 1);  // half a tick rounds away from zero
    EXPECT_EQ(TimeSpan::FromMinutes(1.5), TimeSpan(0, 1, 30));
    EXPECT_EQ(TimeSpan::FromHours(26), TimeSpan(1, 2, 0, 0));
    EXPECT_EQ(TimeSpan::FromDays(0.5), TimeSpan(12, 0, 0));
    EXPECT_THROW(TimeSpan::FromDays(1e10), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromSeconds(INFINITY), std::out_of_range);
    // NaN has its own exception type, while infinity counts as out of range.
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
    // The days alone exceed the tick range, so the sum must be checked without first wrapping in
    // 64 bits.
    EXPECT_THROW(TimeSpan(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX), std::out_of_range);
    EXPECT_THROW(TimeSpan(INT32_MAX, 0, 0), std::out_of_range);
    EXPECT_EQ(TimeSpan(-2, 0, 0).Ticks(), -2 * TimeSpan::TicksPerHour);
}

TEST(TimeSpan, TextForms) {
    struct Case {
        TimeSpan span;
        const char* c;
        const char* hms;
    };
    // The c form writes days only when they are not zero, and the fraction either not at all or
    // with seven digits. INT64_MIN has no positive counterpart, so its magnitude cannot come from
    // a plain negation.
    const Case cases[] = {
        {TimeSpan(0), "00:00:00", "00:00:00"},
        {TimeSpan::FromSeconds(1.5), "00:00:01.5000000", "00:00:01"},
        {TimeSpan(0, 0, 61), "00:01:01", "00:01:01"},
        {TimeSpan(1, 2, 3), "01:02:03", "01:02:03"},
        // Days are not shown by the custom form, and negative spans have no sign there.
        {TimeSpan(26, 0, 0), "1.02:00:00", "02:00:00"},
        {TimeSpan(0, 0, -90), "-00:01:30", "00:01:30"},
        {TimeSpan(-1), "-00:00:00.0000001", "00:00:00"},
        {TimeSpan(100, 23, 59, 59, 999), "100.23:59:59.9990000", "23:59:59"},
        {TimeSpan(INT64_MAX), "10675199.02:48:05.4775807", "02:48:05"},
        {TimeSpan(INT64_MIN), "-10675199.02:48:05.4775808", "02:48:05"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.c);
        EXPECT_EQ(k.span.ToString(), k.c);
        EXPECT_EQ(k.span.ToString("c"), k.c);
        EXPECT_EQ(k.span.ToString("hh\\:mm\\:ss"), k.hms);
        // The default form loses nothing, so it has to parse back to the same ticks, extremes
        // included. The custom form above drops days, sign and fraction and could not do this.
        auto back = TimeSpan::Parse(k.span.ToString());
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, k.span);
    }
    const TimeSpan t(0, 1, 2, 3, 450);
    EXPECT_EQ(t.ToString("mm\\:ss"), "02:03");
    EXPECT_EQ(t.ToString("h\\:m\\:s"), "1:2:3");
    EXPECT_EQ(t.ToString("hh\\:mm\\:ss\\.fff"), "01:02:03.450");
    // FF allows at most two fraction digits, so 450 milliseconds appear as 45.
    EXPECT_EQ(t.ToString("ss\\.FF"), "03.45");
    EXPECT_EQ(TimeSpan(3, 4, 0, 0).ToString("dd\\.hh"), "03.04");
    // A lone letter names a standard format such as c or g; the percent sign marks d as a custom
    // field instead.
    EXPECT_EQ(TimeSpan(3, 4, 0, 0).ToString("%d"), "3");
    EXPECT_EQ(TimeSpan(0, 0, 5).ToString("'T-'ss"), "T-05");
    // The g form omits zero days and trims the fraction, whereas G below writes the days and all
    // seven fraction digits even when they are zero.
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 0).ToString("g"), "1:2:03:04");
    EXPECT_EQ(TimeSpan(0, 2, 3, 4, 500).ToString("g"), "2:03:04.5");
    EXPECT_EQ(TimeSpan(0, 2, 3, 4, 0).ToString("G"), "0:02:03:04.0000000");
}

TEST(TimeSpan, ParseStandardForm) {
    struct Case {
        const char* text;
        TimeSpan expected;
    };
    // The number of parts decides their meaning: a single number is days, two are hours and
    // minutes, and four separated by colons start with days.
    const Case good[] = {
        {"00:01:01", TimeSpan(0, 1, 1)},      {" 1:02:03 ", TimeSpan(1, 2, 3)},
        {"10:00", TimeSpan(10, 0, 0)},        {"1.02:00:00", TimeSpan(26, 0, 0)},
        {"-00:01:30", TimeSpan(0, 0, -90)},   {"00:00:01.5", TimeSpan::FromSeconds(1.5)},
        {"00:00:00.0000001", TimeSpan(1)},    {"3", TimeSpan(3, 0, 0, 0)},
        {"1:02:03:04", TimeSpan(1, 2, 3, 4)}, {"10675199.02:48:05.4775807", TimeSpan(INT64_MAX)},
    };
    for (const Case& c : good) {
        SCOPED_TRACE(c.text);
        auto s = TimeSpan::Parse(c.text);
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(*s, c.expected);
    }
    // Refused are fields out of range, such as hour 24, more than seven fraction digits, and mixed
    // day separators. 10675199.02:48:05.4775808 is one tick above the maximum, and the last entry
    // has a fraction long enough to overflow an unchecked digit counter.
    for (const char* bad :
         {"", "abc", "24:00:00", "00:60:00", "00:00:60", "1.", "1.02", "00:00:00.12345678", "1.2.3", "123:00",
          "00:0:00", "00:00:00.", "--1", "1:02:03:04:05", "10675200.00:00:00", "10675199.02:48:05.4775808",
          "1.1:02:03:04", "00,00,00", "0:00:00.00000009999999999999999999999"}) {
        EXPECT_FALSE(TimeSpan::Parse(bad).has_value()) << bad;
    }
}
