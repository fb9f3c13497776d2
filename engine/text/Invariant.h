#pragma once
// Invariant number and truth-value text: decimal point, no grouping, never the process locale.
// Every function here is locale-independent (std::to_chars / std::from_chars underneath).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Invariant {

// Integers as decimal digits with a leading '-' when negative.
std::string FormatInt(std::int64_t v);
std::string FormatUInt(std::uint64_t v);

// Shortest text that reads back to the same value. Fixed notation unless the decimal exponent e
// (v = d.ddd x 10^e) is >= max(digits, P) or < -4; then "d.dddE+XX" (at least two exponent digits).
// P is 15 for double and 7 for float: 1E+15 / 100000000000000, 1E+07 (float) / 1234567,
// 0.0001 / 1E-05. Special values: "NaN", "Infinity", "-Infinity"; negative zero is "-0".
std::string FormatDouble(double v);
std::string FormatFloat(float v);

// General form with at most `significant` digits (1..17), trailing zeros dropped; exponent form when
// e >= significant or e < -4 ("G7": 30.000001f -> "30", 12345678 -> "1.234568E+07").
std::string FormatGeneral(double v, int significant);
inline std::string FormatG7(float v) { return FormatGeneral(static_cast<double>(v), 7); }

// Fixed form with exactly `decimals` fraction digits (0..15), rounded half away from zero on the exact
// binary value ("F3": 2.0005 -> "2.001" only if the stored double is >= the half). A negative value
// that rounds to zero keeps its sign ("-0.000"), as the readers accept.
std::string FormatFixed(double v, int decimals);

// "True" / "False".
inline std::string FormatBool(bool v) { return v ? "True" : "False"; }

// Integer parse: optional blanks around, optional '+' or '-', decimal digits only (no grouping, no
// fraction). Empty on any other text and on overflow of the type.
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

// Float parse: optional blanks around, optional sign, digits with an optional '.' fraction and an
// optional exponent ("1.5", ".5", "5.", "1E+15", "-0.000"), or "NaN" / "Infinity" / "-Infinity"
// (case-insensitive). No grouping, no hex. Empty on other text and when the magnitude overflows the
// type; a magnitude below the type's smallest reads as zero.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// "True" / "False" in any letter case, blanks around allowed.
std::optional<bool> ParseBool(std::string_view text);

// Round half to even ("banker's rounding"): 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -2.5 -> -2.
double RoundHalfEven(double v);
// Half-to-even rounding to an int; saturates at the int range, NaN gives 0.
std::int32_t RoundToInt(double v);
// Truncation toward zero, as a cast does (-1.9 -> -1); saturates at the range, NaN gives 0.
std::int32_t TruncToInt(double v);
std::int64_t TruncToInt64(double v);

// Custom numeric pattern of '0' (forced digit), '#' (optional digit) and at most one '.', as in
// "00", "0.", "####", "0.00": rounded half away from zero; "####" of 0 is the empty text. Empty
// optional when the pattern holds anything else.
std::optional<std::string> FormatPattern(double v, std::string_view pattern);

}  // namespace Engine::Invariant
