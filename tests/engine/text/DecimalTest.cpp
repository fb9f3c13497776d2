/*
 * Checks Decimal, an integer paired with a count of decimal places, from construction through
 * parsing, arithmetic and text. Tables of rows feed FromFloat, Parse or an operator, and the
 * result is compared through ToString. Text is used because operator== ignores the scale, so a
 * lost trailing zero would pass a plain value comparison. Failures come in two kinds: Parse
 * returns an empty optional, while constructors, FromFloat, PowerOfTen and the operators throw.
 */
#include <limits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/text/Decimal.h"

using Engine::Decimal;

TEST(DecimalText, FloatsKeepSevenSignificantDigitsAndTextKeepsTheScale) {
    struct Case {
        float value;
        const char* text;
        int scale;
    };
    const Case cases[] = {
        {0.99f, "0.99", 2},
        {1.0f, "1", 0},
        {0.5f, "0.5", 1},
        {4.99f, "4.99", 2},
        {2.99f, "2.99", 2},
        {-0.1f, "-0.1", 1},
        {0.0f, "0", 0},
        {1234567.0f, "1234567", 0},
        {12345678.0f, "12345680", 0},
        {0.1234567f, "0.1234567", 7},
        {0.00001f, "0.00001", 5},
        {100.0f, "100", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // FromFloat rounds to seven significant digits and fills with zeros: 12345678 becomes
        // 1234568 followed by one zero, so 12345680 at scale 0.
        const Decimal d = Decimal::FromFloat(c.value);
        EXPECT_EQ(d.ToString(), c.text);
        EXPECT_EQ(d.Scale(), c.scale);
        // Seven digits read back to the same float, unless the float held an eighth.
        if (std::string(c.text) != "12345680") {
            EXPECT_EQ(d.ToFloat(), c.value);
        }
    }
    EXPECT_THROW(Decimal::FromFloat(std::numeric_limits<float>::infinity()), std::overflow_error);
    EXPECT_THROW(Decimal::FromFloat(std::numeric_limits<float>::quiet_NaN()), std::overflow_error);
    // 1e30 is finite but far above the 64-bit integer range, so size alone must raise the same
    // error as infinity.
    EXPECT_THROW(Decimal::FromFloat(1e30f), std::overflow_error);
}

TEST(DecimalText, EqualityIgnoresTheScaleWhileTheTextKeepsTrailingZeros) {
    const Decimal one(1, 0), oneHundredths(100, 2);
    EXPECT_EQ(one, oneHundredths);
    EXPECT_EQ(oneHundredths.ToString(), "1.00");
    // 499 at scale 2 is 4.99. Comparing the stored integers 499 and 5 directly would give the
    // opposite order, so the scales have to be reconciled first.
    EXPECT_LT(Decimal(499, 2), Decimal(5, 0));
    EXPECT_NE(Decimal(499, 2), Decimal(5, 0));
    EXPECT_EQ(Decimal(499, 2), Decimal(4990, 3));
    EXPECT_EQ(Decimal(-5, 1).ToString(), "-0.5");
    EXPECT_EQ(Decimal(7, 3).ToString(), "0.007");
    // The lowest 64-bit value has no positive counterpart, so ToString cannot simply negate it and
    // print the digits.
    EXPECT_EQ(Decimal(std::numeric_limits<std::int64_t>::min(), 0).ToString(), "-9223372036854775808");
    // Scale 18 is still reachable, as the quotient of 1 and 3 below shows; 19 is the first one
    // refused.
    EXPECT_THROW(Decimal(1, 19), std::out_of_range);
    EXPECT_THROW(Decimal(1, -1), std::out_of_range);
}

TEST(DecimalText, ParseReadsInvariantTextAndRefusesTheRest) {
    struct Case {
        const char* text;
        const char* read;  // nullptr: refused
    };
    // An exponent moves the decimal point: 1.5E-3 is 15 at scale 4, while 1E+2 is written out as
    // 100. 1E-19 is refused because it would need 19 decimal places.
    const Case cases[] = {
        {"4.99", "4.99"},   {" 4.990 ", "4.990"},
        {"-0.5", "-0.5"},   {"+12", "12"},
        {"1E+2", "100"},    {"1.5E-3", "0.0015"},
        {".5", "0.5"},      {"5.", "5"},
        {"", nullptr},      {"4,99", nullptr},
        {"1.2.3", nullptr}, {"abc", nullptr},
        {"1E", nullptr},    {"99999999999999999999", nullptr},
        {"1E-19", nullptr}, {"1E+400", nullptr},
        {"-", nullptr},     {"NaN", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto d = Decimal::Parse(c.text);
        if (!c.read) {
            EXPECT_FALSE(d.has_value());
        } else {
            ASSERT_TRUE(d.has_value());
            EXPECT_EQ(d->ToString(), c.read);
        }
    }
}

TEST(DecimalArithmetic, SubtractRemainderAndDivideKeepTheValueExact) {
    struct Case {
        const char* a;
        char op;
        const char* b;
        const char* text;
    };
    // A difference keeps the larger scale, hence 4.990, and a remainder takes the sign of the left
    // operand. Quotients that end stay short, as 7 / 0.7 gives 10; others stop at 18 places with
    // the last digit rounded, as in 2 / 3.
    const Case cases[] = {
        {"4.999", '-', "0.009", "4.990"},
        {"5", '-', "7.25", "-2.25"},
        {"12345", '%', "100", "45"},
        {"4.999", '%', "0.01", "0.009"},
        {"-7.5", '%', "2", "-1.5"},
        {"7", '/', "0.7", "10"},
        {"1", '/', "4", "0.25"},
        {"1", '/', "3", "0.333333333333333333"},
        {"2", '/', "3", "0.666666666666666667"},
        {"-9.99", '/', "0.5", "-19.98"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.op + " " + c.b);
        // Both results are dereferenced unchecked, so a new row must hold operands that Parse
        // accepts.
        const Engine::Decimal a = *Engine::Decimal::Parse(c.a);
        const Engine::Decimal b = *Engine::Decimal::Parse(c.b);
        const Engine::Decimal r = c.op == '-' ? a - b : (c.op == '%' ? a % b : a / b);
        EXPECT_EQ(r.ToString(), c.text);
    }
}

TEST(DecimalArithmetic, ZeroDivisorsAndOverflowsThrow) {
    // The zero carries scale 2 so that the divisor check has to look at the value, not at the
    // scale.
    const Engine::Decimal one(1, 0), zero(0, 2);
    EXPECT_THROW(one / zero, std::domain_error);
    EXPECT_THROW(one % zero, std::domain_error);
    EXPECT_THROW(Engine::Decimal(std::numeric_limits<std::int64_t>::max(), 0) - Engine::Decimal(-1, 0),
                 std::overflow_error);
    // Dividing by 0.001 multiplies by 1000, which pushes the maximum out of range.
    EXPECT_THROW(Engine::Decimal(std::numeric_limits<std::int64_t>::max(), 0) / Engine::Decimal(1, 3),
                 std::overflow_error);
    EXPECT_EQ(Engine::Decimal::PowerOfTen(-2).ToString(), "0.01");
    EXPECT_EQ(Engine::Decimal::PowerOfTen(3).ToString(), "1000");
    // PowerOfTen reports overflow_error in both directions, whereas the constructor reports
    // out_of_range for a bad scale.
    EXPECT_THROW(Engine::Decimal::PowerOfTen(19), std::overflow_error);
    EXPECT_THROW(Engine::Decimal::PowerOfTen(-19), std::overflow_error);
}
