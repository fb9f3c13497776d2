#include "engine/text/Decimal.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "engine/text/Invariant.h"

namespace Engine {

namespace {

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

// 10^n for 0 <= n <= 18.
std::int64_t Pow10(int n) {
    // The range is left to the callers: 10^18 is the largest power of ten that fits in 64 signed
    // bits.
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

Decimal FromGeneralText(const std::string& text, const char* what) {
    auto parsed = Decimal::Parse(text);
    if (!parsed)
        throw std::overflow_error(std::string("Value was either too large or too small for a Decimal (") + what + " " +
                                  text + ")");
    // Drop trailing fraction zeros: the general form has none, but an exponent may leave some.
    std::int64_t unscaled = parsed->Unscaled();
    int scale = parsed->Scale();
    // 1500 with scale 4 becomes 15 with scale 2, the same value. Zero is divisible at each step,
    // so it ends at scale 0.
    while (scale > 0 && unscaled % 10 == 0) {
        unscaled /= 10;
        --scale;
    }
    return Decimal(unscaled, scale);
}

}  // namespace

Decimal::Decimal(std::int64_t unscaled, int scale) : unscaled_(unscaled), scale_(scale) {
    if (scale < 0 || scale > MaxScale) throw std::out_of_range("Decimal scale out of range: " + std::to_string(scale));
}

Decimal Decimal::FromFloat(float value) {
    // Infinities and NaN have no decimal digits, so they are refused before any text is made.
    if (!std::isfinite(value)) throw std::overflow_error("Value was either too large or too small for a Decimal");
    // A float widened to double shows digits it never really held, such as 0.1 becoming
    // 0.10000000149; the precision of 7 drops them.
    return FromGeneralText(Invariant::FormatGeneral(static_cast<double>(value), 7), "float");
}

Decimal Decimal::FromDouble(double value) {
    if (!std::isfinite(value)) throw std::overflow_error("Value was either too large or too small for a Decimal");
    return FromGeneralText(Invariant::FormatGeneral(value, 15), "double");
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    // The digits as an unsigned magnitude, and how many of them follow the point.
    std::uint64_t magnitude = 0;
    int digits = 0, fraction = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        // A second point is not skipped: it ends the digits, and the check for leftover text then
        // refuses it. Both "5." and ".5" are accepted.
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        // Taking off 9 first leaves room for any next digit, so the step below stays within the
        // signed 64-bit range.
        if (magnitude > (static_cast<std::uint64_t>(kInt64Max) - 9) / 10) return std::nullopt;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        ++digits;
        if (point) ++fraction;
    }
    if (digits == 0) return std::nullopt;
    int exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool expNegative = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) expNegative = text[i++] == '-';
        int expDigits = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            // Stops the exponent before it can overflow an int; it never gets past 10009.
            if (exponent > 1000) return std::nullopt;
            exponent = exponent * 10 + (text[i] - '0');
            ++expDigits;
        }
        if (expDigits == 0) return std::nullopt;
        if (expNegative) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;
    // "1.25E1" has digits 125, fraction 2 and exponent 1, so scale 1 and the value 12.5. "1.5E3"
    // gives scale -2, and the loop below turns 15 into 1500.
    int scale = fraction - exponent;
    while (scale < 0) {  // a positive exponent beyond the fraction: scale the value up
        if (magnitude > static_cast<std::uint64_t>(kInt64Max) / 10) return std::nullopt;
        magnitude *= 10;
        ++scale;
    }
    // Too many decimal places are refused, not rounded.
    if (scale > MaxScale) return std::nullopt;
    const auto signedValue = static_cast<std::int64_t>(magnitude);
    return Decimal(negative ? -signedValue : signedValue, scale);
}

float Decimal::ToFloat() const {
    // Through the text, so that the float nearest the decimal value is chosen.
    return static_cast<float>(*Invariant::ParseDouble(ToString()));
}

// The parsed result is used without a test, relying on ToString giving only digits with an
// optional sign and point.
double Decimal::ToDouble() const { return *Invariant::ParseDouble(ToString()); }

std::string Decimal::ToString() const {
    const bool negative = unscaled_ < 0;
    // Adding 1 before negating keeps the most negative value in range; the 1 is put back as
    // unsigned.
    std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-(unscaled_ + 1)) + 1 : static_cast<std::uint64_t>(unscaled_);
    std::string digits = std::to_string(magnitude);
    if (scale_ > 0) {
        // Pads so that one digit is left before the point: 5 with scale 3 becomes "0005", then
        // "0.005".
        if (static_cast<int>(digits.size()) <= scale_)
            digits.insert(0, static_cast<std::size_t>(scale_ + 1) - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(scale_), ".");
    }
    return negative ? "-" + digits : digits;
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    // Bring both to the larger scale with 128-bit arithmetic: 10^18 * int64 fits.
    const int scale = a.scale_ > b.scale_ ? a.scale_ : b.scale_;
    // Different scales can be equal: 1.5 becomes 150 at scale 2 and matches 1.50.
    const __int128 x = static_cast<__int128>(a.unscaled_) * Pow10(scale - a.scale_);
    const __int128 y = static_cast<__int128>(b.unscaled_) * Pow10(scale - b.scale_);
    return x < y ? -1 : (x > y ? 1 : 0);
}

namespace {

// Anything up to 2^120 times 10 stays below 2^124, well inside a signed 128-bit value.
constexpr __int128 kInt128Limit = static_cast<__int128>(1) << 120;  // headroom before a multiply by 10

// The lower limit is -kInt64Max, so a result can always be negated.
Decimal Checked(__int128 unscaled, int scale) {
    if (unscaled > kInt64Max || unscaled < -kInt64Max)
        throw std::overflow_error("Value was either too large or too small for a Decimal.");
    return Decimal(static_cast<std::int64_t>(unscaled), scale);
}

// Rewrites both values at the larger scale without changing them: 1.5 and 0.25 become 150 and 25
// at scale 2.
void Align(const Decimal& a, const Decimal& b, __int128& x, __int128& y, int& scale) {
    scale = a.Scale() > b.Scale() ? a.Scale() : b.Scale();
    x = static_cast<__int128>(a.Unscaled()) * Pow10(scale - a.Scale());
    y = static_cast<__int128>(b.Unscaled()) * Pow10(scale - b.Scale());
}

}  // namespace

Decimal operator-(const Decimal& a, const Decimal& b) {
    __int128 x = 0, y = 0;
    int scale = 0;
    Align(a, b, x, y, scale);
    return Checked(x - y, scale);
}

Decimal operator%(const Decimal& a, const Decimal& b) {
    if (b.Unscaled() == 0) throw std::domain_error("Attempted to divide by zero.");
    __int128 x = 0, y = 0;
    int scale = 0;
    Align(a, b, x, y, scale);
    // The result takes the sign of the dividend: -5.5 % 2 is -55 % 20 = -15 at scale 1, or -1.5.
    return Checked(x % y, scale);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.Unscaled() == 0) throw std::domain_error("Attempted to divide by zero.");
    // quotient at scale s = (a.unscaled * 10^(s + b.scale - a.scale)) / b.unscaled
    std::optional<Decimal> best;
    // Tries scales from 0 up and returns the first exact quotient, which has the fewest decimals.
    // For 1 / 4, scale 0 gives 0, scale 1 gives 0.2 and scale 2 gives 0.25 exactly. Without an
    // exact one, the finest rounded value that fits is kept.
    for (int s = 0; s <= Decimal::MaxScale; ++s) {
        __int128 numerator = a.Unscaled();
        __int128 denominator = b.Unscaled();
        const int shift = s + b.Scale() - a.Scale();
        bool fits = true;
        for (int i = 0; i < (shift > 0 ? shift : -shift); ++i) {
            // A negative shift would mean dividing the numerator and losing digits, so the
            // denominator is multiplied instead.
            __int128& grown = shift > 0 ? numerator : denominator;
            if (grown > kInt128Limit || grown < -kInt128Limit) {
                fits = false;
                break;
            }
            grown *= 10;
        }
        if (!fits) break;
        const __int128 quotient = numerator / denominator;
        const __int128 remainder = numerator % denominator;
        // Finer scales only make the quotient larger, so the search ends here with the best value
        // so far.
        if (quotient > kInt64Max || quotient < -kInt64Max) break;
        if (remainder == 0) return Decimal(static_cast<std::int64_t>(quotient), s);
        // rounded half to even at this scale, kept while a finer one fits
        __int128 rounded = quotient;
        const __int128 twice = (remainder < 0 ? -remainder : remainder) * 2;
        const __int128 absDen = denominator < 0 ? -denominator : denominator;
        // Taken from the operands because the quotient may be 0 and carry no sign: -2 / 3 at scale
        // 0 has quotient 0 but rounds to -1.
        const bool negative = (numerator < 0) != (denominator < 0);
        if (twice > absDen || (twice == absDen && (quotient % 2 != 0))) rounded += negative ? -1 : 1;
        if (rounded > kInt64Max || rounded < -kInt64Max) break;
        best = Decimal(static_cast<std::int64_t>(rounded), s);
    }
    // Empty only when not even scale 0 gave a result that fits.
    if (!best) throw std::overflow_error("Value was either too large or too small for a Decimal.");
    return *best;
}

Decimal Decimal::PowerOfTen(int exponent) {
    if (exponent < -MaxScale || exponent > 18)
        throw std::overflow_error("Value was either too large or too small for a Decimal.");
    // Negative exponents become the scale, so -3 is 1 with scale 3, or 0.001; the others are
    // written out at scale 0.
    return exponent < 0 ? Decimal(1, -exponent) : Decimal(Pow10(exponent), 0);
}

}  // namespace Engine
