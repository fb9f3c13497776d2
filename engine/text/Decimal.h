#pragma once
// A decimal number: a 64-bit unscaled value and a scale (the count of fraction digits, 0..18), so that
// 4.99 is exact and 1.00 stays "1.00" in text. Equality and order compare the values, ignoring the
// scale (1.0 == 1.00). Text is invariant (decimal point, no grouping, trailing zeros kept).
//
//   Decimal::FromFloat(0.99f)  -> 0.99   (at most 7 significant digits, as a float holds)
//   Decimal::FromFloat(1.0f)   -> 1
//   Decimal::Parse("4.990")    -> 4.990
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Decimal {
public:
    static constexpr int MaxScale = 18;

    constexpr Decimal() = default;
    // unscaled / 10^scale; throws std::out_of_range for a scale outside 0..MaxScale.
    Decimal(std::int64_t unscaled, int scale);
    static Decimal FromInt(std::int64_t value) { return Decimal(value, 0); }

    // The float's value rounded to 7 significant digits, trailing zeros dropped. Throws
    // std::overflow_error for NaN, infinities and magnitudes that do not fit.
    static Decimal FromFloat(float value);
    // The double's value rounded to 15 significant digits, trailing zeros dropped (same errors).
    static Decimal FromDouble(double value);
    // "[-+]digits[.digits][E[-+]digits]", blanks around allowed; the scale is the written fraction's
    // (an exponent shifts it). Empty on any other text and when it does not fit.
    static std::optional<Decimal> Parse(std::string_view text);

    std::int64_t Unscaled() const { return unscaled_; }
    int Scale() const { return scale_; }

    float ToFloat() const;
    double ToDouble() const;
    // Invariant text with exactly Scale() fraction digits: "4.99", "1.00", "-0.5", "12".
    std::string ToString() const;

    // Arithmetic keeps the value exact where it fits; a result whose unscaled value does not fit in 64
    // bits throws std::overflow_error.
    //   a - b, a % b: at the larger of the two scales (4.999 - 0.009 -> 4.990); the remainder takes the
    //   dividend's sign. Division: the least scale that holds the exact quotient (7 / 0.7 -> 10),
    //   else as many fraction digits as fit, rounded half to even. A zero divisor (/ and %) throws
    //   std::domain_error.
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator%(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    // 10^exponent for -MaxScale..18 (0.01 for -2); std::overflow_error outside.
    static Decimal PowerOfTen(int exponent);

    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return Compare(a, b) <=> 0; }

private:
    static int Compare(const Decimal& a, const Decimal& b);

    std::int64_t unscaled_ = 0;
    int scale_ = 0;
};

}  // namespace Engine
