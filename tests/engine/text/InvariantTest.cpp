/*
 * Pins the exact text of the Engine::Invariant formatters, the input its parsers accept, its
 * rounding rules and the values of the Engine hash functions. Most tests walk a table of literal
 * inputs and expected results, and one feeds random bit patterns through format and parse to prove
 * the trip loses nothing. Parsers return an optional that is empty on refusal, while conversions
 * to integers saturate.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "engine/text/Hash.h"
#include "engine/text/Invariant.h"

using namespace Engine::Invariant;

TEST(InvariantFloatText, ShortestGeneralForm) {
    struct Case {
        double v;
        const char* text;
    };
    // The switch to exponent form depends on the digits as well as the size: 1e15, with one digit,
    // becomes 1E+15, while 1234567890123456.7 needs 17 digits and stays plain. On the small side
    // 0.0001 is plain and 0.00001 is not. Exponents have a sign and at least two digits.
    const Case doubles[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {1.0, "1"},
        {-60.0, "-60"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {123456789012345680.0, "1.2345678901234568E+17"},
        {1234567890123456.7, "1234567890123456.8"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {1e300, "1E+300"},
        {-2.5e-300, "-2.5E-300"},
        {5e-324, "5E-324"},
        {NAN, "NaN"},
        {INFINITY, "Infinity"},
        {-INFINITY, "-Infinity"},
    };
    for (const Case& c : doubles) {
        EXPECT_EQ(FormatDouble(c.v), c.text) << c.text;
    }

    struct FCase {
        float v;
        const char* text;
    };
    // Floats switch earlier than doubles: 1e7 already becomes 1E+07, yet the larger 16777216 stays
    // plain because all eight of its digits are needed.
    const FCase floats[] = {
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {12.99f, "12.99"},
        {1234567.0f, "1234567"},
        {16777216.0f, "16777216"},
        {1e7f, "1E+07"},
        {3.4028235e38f, "3.4028235E+38"},
        {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},
        {-0.0f, "-0"},
        {1e-45f, "1E-45"},
    };
    for (const FCase& c : floats) {
        EXPECT_EQ(FormatFloat(c.v), c.text) << c.text;
    }
}

TEST(InvariantFloatText, ShortestFormReadsBackBitForBit) {
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937_64 gen(12345);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = gen();
        // Reinterpreting random bits spreads the samples over the whole exponent range, which
        // random values from an interval would not do.
        const double d = std::bit_cast<double>(bits);
        // The text NaN carries no payload, so the original bits cannot come back.
        if (std::isnan(d)) continue;
        auto back = ParseDouble(FormatDouble(d));
        ASSERT_TRUE(back.has_value()) << FormatDouble(d);
        // Bits are compared instead of values because 0.0 == -0.0 would hide a lost sign.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*back), bits) << FormatDouble(d);

        // Bits 11 to 42 of the same draw serve as the float pattern.
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(bits >> 11));
        if (std::isnan(f)) continue;
        auto fb = ParseFloat(FormatFloat(f));
        ASSERT_TRUE(fb.has_value()) << FormatFloat(f);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*fb), std::bit_cast<std::uint32_t>(f)) << FormatFloat(f);
    }
}

TEST(InvariantFloatText, GeneralFixedAndPatternForms) {
    EXPECT_EQ(FormatG7(0.3f * 100.0f), "30");
    EXPECT_EQ(FormatG7(12.99f), "12.99");
    EXPECT_EQ(FormatG7(1.0f / 3.0f), "0.3333333");
    // Eight integer digits do not fit in seven, so the value is rounded and takes an exponent;
    // 1234567 just fits and stays plain.
    EXPECT_EQ(FormatG7(12345678.0f), "1.234568E+07");
    EXPECT_EQ(FormatG7(1234567.0f), "1234567");
    // Leading zeros do not count towards the seven digits, so this keeps ten decimal places.
    EXPECT_EQ(FormatGeneral(0.0001234567891, 7), "0.0001234568");
    EXPECT_EQ(FormatGeneral(0.00001234, 7), "1.234E-05");

    struct Fixed {
        double v;
        int decimals;
        const char* text;
    };
    // Rounding works on the exact stored value, so only true halves such as 0.125 count as ties. A
    // carry may add a digit, as 999.9996 gives 1000.000, and a negative value that rounds to zero
    // keeps its sign. The widened 0.1f exposes its float error at ten places.
    const Fixed fixed[] = {
        {12.0, 3, "12.000"},
        {3.5, 3, "3.500"},
        {-40.25, 3, "-40.250"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.125, 2, "0.13"},  // an exact half rounds away from zero
        {1.005, 2, "1.00"},  // the stored double lies below the half
        {999.9996, 3, "1000.000"},
        {-0.0001, 3, "-0.000"},
        {0.0, 5, "0.00000"},
        {1e20, 2, "100000000000000000000.00"},
        {0.1f, 10, "0.1000000015"},
    };
    for (const Fixed& c : fixed) {
        EXPECT_EQ(FormatFixed(c.v, c.decimals), c.text) << c.text;
    }

    struct Pattern {
        double v;
        const char* pattern;
        const char* text;
    };
    // A 0 in the pattern forces a digit and a # shows only a significant one, so 0.5 under #.## is
    // .5 while 2.0 under 0.0# is 2.0. Extra integer digits are kept, as 123 under 00 shows. Unlike
    // FormatFixed, a result of zero has no minus: -0.4 gives 0.
    const Pattern patterns[] = {
        {0.0, "####", ""},   {12.6, "####", "13"},    {0.4, "0.", "0"}, {5.0, "00", "05"},      {123.0, "00", "123"},
        {0.5, "#.##", ".5"}, {1.005, "0.00", "1.00"}, {-0.4, "0", "0"}, {-1.25, "0.#", "-1.3"}, {2.0, "0.0#", "2.0"},
    };
    for (const Pattern& c : patterns) {
        EXPECT_EQ(FormatPattern(c.v, c.pattern), c.text) << c.pattern << " " << c.v;
    }
    // A refused pattern yields no value, which differs from the valid empty text that #### gives
    // for zero.
    EXPECT_FALSE(FormatPattern(1.0, "abc"));
    EXPECT_FALSE(FormatPattern(1.0, "0.0.0"));
    EXPECT_FALSE(FormatPattern(1.0, ""));
}

TEST(InvariantParse, Integers) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> v;
    };
    // Spaces around the number and one leading sign are allowed; separators, fractions, exponents
    // and hex are not. A value one past either limit is refused, not clamped.
    const Case cases[] = {
        {"42", 42},
        {" -42 ", -42},
        {"+7", 7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", {}},
        {"-2147483649", {}},
        {"99999999999999999999", {}},
        {"1,000", {}},
        {"1.0", {}},
        {"", {}},
        {" ", {}},
        {"+-1", {}},
        {"-", {}},
        {"- 1", {}},
        {"0x10", {}},
        {"1e3", {}},
        {"12a", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseInt32(c.text), c.v) << c.text;
    }
    // The magnitude here is one more than INT64_MAX, so reading it as a positive number and
    // negating at the end would overflow.
    EXPECT_EQ(ParseInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(ParseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(FormatInt(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(FormatInt(1234567), "1234567");
    EXPECT_EQ(FormatUInt(UINT64_MAX), "18446744073709551615");
}

TEST(InvariantParse, Floats) {
    struct Case {
        const char* text;
        std::optional<double> v;
    };
    // Underflow and overflow differ: 1e-400 is accepted as 0, but 1e400 is refused and does not
    // become infinity. The shorthand inf, nan with a payload, hex floats and an f suffix are
    // refused too, though some C parsing functions take them.
    const Case cases[] = {
        {"1.5", 1.5},    {" -0.000 ", -0.0}, {".5", 0.5},    {"5.", 5.0},
        {"+3", 3.0},     {"1E+15", 1e15},    {"1e-5", 1e-5}, {"-2.5E-300", -2.5e-300},
        {"1e-400", 0.0}, {"1,5", {}},        {"1 000", {}},  {"inf", {}},
        {"nan(1)", {}},  {"0x1p3", {}},      {"", {}},       {"1e", {}},
        {"--1", {}},     {"1e400", {}},      {"-1e400", {}}, {".", {}},
        {"1.5f", {}},    {"+-1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto v = ParseDouble(c.text);
        // Stops the test on a mismatch, so that both optionals are known to hold a value before
        // they are dereferenced.
        ASSERT_EQ(v.has_value(), c.v.has_value());
        if (v) {
            // The bit comparison is what proves that -0.000 keeps its minus sign.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*v), std::bit_cast<std::uint64_t>(*c.v));
        }
    }
    EXPECT_TRUE(std::isnan(*ParseDouble("NaN")));
    EXPECT_TRUE(std::isnan(*ParseDouble(" nan ")));
    EXPECT_EQ(ParseDouble("infinity"), INFINITY);
    EXPECT_EQ(ParseDouble("-Infinity"), -INFINITY);
    EXPECT_EQ(ParseFloat("3.4028235E+38"), 3.4028235e38f);
    // The range is that of float: 1e39 would fit a double but not a float, and 1e-50 falls to
    // zero.
    EXPECT_EQ(ParseFloat("1e39"), std::nullopt);
    EXPECT_EQ(ParseFloat("1e-50"), 0.0f);
    EXPECT_EQ(ParseFloat("0.1"), 0.1f);
}

TEST(InvariantParse, TruthValues) {
    EXPECT_EQ(FormatBool(true), "True");
    EXPECT_EQ(FormatBool(false), "False");
    EXPECT_EQ(ParseBool("True"), true);
    EXPECT_EQ(ParseBool("false"), false);
    EXPECT_EQ(ParseBool(" TRUE "), true);
    for (const char* bad : {"1", "0", "yes", "", "Tru", "True1"}) {
        EXPECT_EQ(ParseBool(bad), std::nullopt) << bad;
    }
}

TEST(InvariantRounding, HalfToEvenAndTruncation) {
    struct Case {
        double v;
        double even;
        std::int32_t trunc;
    };
    // Exact halves go to the even neighbour, so 12.5 gives 12 and 37.5 gives 38. Truncation drops
    // the fraction towards zero, so -1.9 gives -1.
    const Case cases[] = {
        {0.5, 0.0, 0},    {1.5, 2.0, 1},    {2.5, 2.0, 2},    {-2.5, -2.0, -2}, {-0.5, -0.0, 0},  {2.4999, 2.0, 2},
        {12.5, 12.0, 12}, {37.5, 38.0, 37}, {-1.9, -2.0, -1}, {1.9, 2.0, 1},    {-3.5, -4.0, -3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.v), c.even) << c.v;
        EXPECT_EQ(RoundToInt(c.v), static_cast<std::int32_t>(c.even)) << c.v;
        EXPECT_EQ(TruncToInt(c.v), c.trunc) << c.v;
    }
    // This is 2^52 + 1, where doubles have no fraction bits left. Rounding by adding 0.5 would hit
    // a tie and move the value to the next even number.
    EXPECT_EQ(RoundHalfEven(4503599627370497.0), 4503599627370497.0);
    // NaN gives 0 and values out of range stick to the nearest limit; a plain C++ cast would be
    // undefined for these inputs.
    EXPECT_EQ(TruncToInt(NAN), 0);
    EXPECT_EQ(TruncToInt(1e20), INT32_MAX);
    EXPECT_EQ(TruncToInt(-1e20), INT32_MIN);
    // The tie rounds up to 2147483648, one past the limit, so saturation has to apply after
    // rounding.
    EXPECT_EQ(RoundToInt(2147483647.5), INT32_MAX);
    EXPECT_EQ(TruncToInt64(-1e30), INT64_MIN);
    EXPECT_EQ(TruncToInt64(9.3e18), INT64_MAX);
    EXPECT_EQ(TruncToInt64(-123.9), -123);
}

TEST(TextHash, FnvOneA32IsFixed) {
    // Being a static_assert, this also requires Fnv1a32 to be usable in constant expressions.
    static_assert(Engine::Fnv1a32("") == 0x811C9DC5u);
    EXPECT_EQ(Engine::Fnv1a32("a"), 0xE40C292Cu);
    EXPECT_EQ(Engine::Fnv1a32("foobar"), 0xBF9CF968u);
    // TextHash has the same 32 bits read as signed; the top bit of 0xBF9CF968 is set, so the
    // result is negative.
    EXPECT_EQ(Engine::TextHash("foobar"), static_cast<std::int32_t>(0xBF9CF968u));
    EXPECT_LT(Engine::TextHash("foobar"), 0);  // companions are written as signed decimal
    EXPECT_NE(Engine::TextHash("0_3"), Engine::TextHash("0_"));
    EXPECT_EQ(Engine::IntHash(-17), -17);
    EXPECT_EQ(Engine::FloatHash(1.0f), 0x3F800000);
    // Zeros of either sign compare equal and so must share a hash. The NaNs below also share one,
    // whatever their sign and payload, although other floats such as 1.0f hash to their raw bits.
    EXPECT_EQ(Engine::FloatHash(0.0f), Engine::FloatHash(-0.0f));
    EXPECT_EQ(Engine::FloatHash(std::nanf("1")), Engine::FloatHash(-std::nanf("2")));
    EXPECT_NE(Engine::FloatHash(1.0f), Engine::FloatHash(-1.0f));
}
