/*
 * Converts numbers and truth values to text and back, and rounds doubles to integers, without
 * using the locale. The shortest and general forms print in scientific notation, take that apart
 * with SplitScientific and let Layout place the point or exponent; the fixed and pattern forms
 * share RoundedFixedDigits, which returns bare digits that the caller splits. The formatters deal
 * with NaN and infinities first, because the digit helpers expect finite input. The number parsers
 * trim blanks, check the start of the text themselves, and accept a from_chars result only if it
 * used up the remaining text.
 */
#include "engine/text/Invariant.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace Engine::Invariant {

namespace {

// A fixed set of characters instead of std::isspace, whose answer depends on the C locale.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Returns a view into the caller's text, valid only as long as that text is.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Folds ASCII letters only; other bytes must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Digits of a scientific to_chars result ("-1.2345e+17") without the point, and the exponent.
struct Decimal {
    bool negative = false;
    // The first digit stands before the point: digits "12345" with exponent 17 mean 1.2345 x
    // 10^17.
    std::string digits;
    int exponent = 0;
};

// For example, "-1.2300e-05" yields negative, digits "123" and exponent -5.
Decimal SplitScientific(const char* b, const char* e) {
    Decimal d;
    const char* p = b;
    if (p < e && *p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p < e && *p != 'e'; ++p)
        if (*p != '.') d.digits.push_back(*p);
    if (p < e) {
        ++p;
        int sign = 1;
        if (*p == '-') sign = -1;
        // from_chars does not accept a leading '+', so the sign is taken off by hand and applied
        // afterwards.
        if (*p == '+' || *p == '-') ++p;
        int x = 0;
        std::from_chars(p, e, x);
        d.exponent = sign * x;
    }
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    // Trailing zeros are gone by now, but one digit always stays, so zero is "0" and Layout can
    // read digits[0].
    return d;
}

// The general layout: fixed unless the exponent is >= maxDigits or < -4.
std::string Layout(const Decimal& d, int maxDigits) {
    std::string out;
    if (d.negative) out.push_back('-');
    const int n = static_cast<int>(d.digits.size());
    const int e = d.exponent;
    // Exponent form: one digit, then the point only if more digits follow, then a signed exponent
    // of at least two digits, such as "1.5E-05" or "1E+100".
    if (e >= maxDigits || e < -4) {
        out.push_back(d.digits[0]);
        if (n > 1) {
            out.push_back('.');
            out.append(d.digits, 1, std::string::npos);
        }
        out.push_back('E');
        out.push_back(e < 0 ? '-' : '+');
        int a = e < 0 ? -e : e;
        if (a < 10) out.push_back('0');
        out += std::to_string(a);
    } else if (e >= 0) {
        // The digits end at or before the units place, so zeros fill the gap: "12" with exponent 3
        // gets 3 + 1 - 2 = 2 zeros, "1200".
        if (n <= e + 1) {
            out += d.digits;
            out.append(static_cast<std::size_t>(e + 1 - n), '0');
        } else {
            // The point falls inside the digits: "12345" with exponent 1 splits after two digits
            // into "12.345".
            out.append(d.digits, 0, static_cast<std::size_t>(e + 1));
            out.push_back('.');
            out.append(d.digits, static_cast<std::size_t>(e + 1), std::string::npos);
        }
    } else {
        out += "0.";
        // An exponent of -3 puts two zeros after the point, so "12" becomes "0.0012".
        out.append(static_cast<std::size_t>(-e - 1), '0');
        out += d.digits;
    }
    return out;
}

std::string Special(double v) {
    // NaN must be tested first: it compares false with 0 and would otherwise be called "Infinity".
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

// Exact decimal digits of |v| with `decimals` fraction digits, rounded half away from zero.
// Returns the digits without a point (integer part then fraction).
std::string RoundedFixedDigits(double a, int decimals) {
    // A correctly rounded text with spare digits decides all but exact-looking ties.
    constexpr int kSpare = 25;
    // 400 leaves room for the 309 integer digits of the largest double plus the point.
    std::string buf(400 + decimals + kSpare, '\0');
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), a, std::chars_format::fixed, decimals + kSpare);
    std::string text(buf.data(), r.ptr);
    auto dot = text.find('.');
    std::string intPart = text.substr(0, dot);
    std::string frac = text.substr(dot + 1);
    // A 5 followed only by zeros may be a true half, or a value just below it that to_chars
    // rounded up to look like one. Rounding that text again could go the wrong way.
    bool tieLooking = frac[static_cast<std::size_t>(decimals)] == '5' &&
                      frac.find_first_not_of('0', static_cast<std::size_t>(decimals) + 1) == std::string::npos;
    if (tieLooking) {
        // Doubles have at most 1074 fraction digits: this text is exact.
        std::string big(1500, '\0');
        // 1500 characters hold 309 integer digits, the point and 1074 fraction digits.
        auto r2 = std::to_chars(big.data(), big.data() + big.size(), a, std::chars_format::fixed, 1074);
        std::string exact(big.data(), r2.ptr);
        // intPart needs no update: if the first text was rounded up, the carry stopped at the 5 at
        // the latest and never reached the digits before it.
        frac = exact.substr(exact.find('.') + 1);
    }
    // The first dropped digit decides. For 0.125 at two decimals it is 5, so "012" becomes "013",
    // read as 0.13.
    bool up = frac[static_cast<std::size_t>(decimals)] >= '5';
    std::string digits = intPart + frac.substr(0, static_cast<std::size_t>(decimals));
    if (up) {
        // Carries through nines: 9.996 at two decimals starts as "999", turns to "000" and gains a
        // leading 1, giving "1000". Callers must therefore find the integer part by counting
        // decimals back from the end.
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[static_cast<std::size_t>(i)] == '9') {
                digits[static_cast<std::size_t>(i)] = '0';
            } else {
                ++digits[static_cast<std::size_t>(i)];
                break;
            }
        }
        if (i < 0) digits.insert(digits.begin(), '1');
    }
    return digits;
}

template <class Int>
std::optional<Int> ParseInteger(std::string_view text) {
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        // With the '+' removed, "+-5" would parse as -5, so a second sign is refused here.
        if (s.empty() || s.front() == '-') return std::nullopt;
    }
    if (s.empty()) return std::nullopt;
    std::size_t first = s.front() == '-' ? 1 : 0;
    if (first >= s.size() || s[first] < '0' || s[first] > '9') return std::nullopt;
    Int v{};
    auto r = std::from_chars(s.data(), s.data() + s.size(), v, 10);
    // The error code catches overflow ("2147483648" as int32) and the pointer catches leftovers
    // ("12a").
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

// Rough decimal magnitude of a plain number text: > 0 means "huge", <= 0 "tiny".
long MagnitudeOf(std::string_view s) {
    // Only the sign of the result matters, and only after from_chars reported a range error:
    // "1e400" gives 1 + 400, "0.001e-400" gives -2 - 400.
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    long intDigits = 0;
    long leadingFracZeros = 0;
    bool seenNonZero = false;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        if (s[i] != '0') seenNonZero = true;
        if (seenNonZero) ++intDigits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            if (!seenNonZero && s[i] == '0')
                ++leadingFracZeros;
            else
                seenNonZero = true;
        }
    }
    long exp = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool neg = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            // Stops growing once past 100000, so an absurdly long exponent cannot overflow the
            // long.
            if (exp < 100000) exp = exp * 10 + (s[i] - '0');
        }
        if (neg) exp = -exp;
    }
    return (intDigits > 0 ? intDigits : -leadingFracZeros) + exp;
}

template <class F>
std::optional<F> ParseFloating(std::string_view text) {
    std::string_view s = Trim(text);
    if (s.empty()) return std::nullopt;
    // The names are matched with their sign, before any '+' is stripped; "-NaN" matches none of
    // them and is refused at the first-character check.
    if (EqualsNoCase(s, "NaN")) return std::numeric_limits<F>::quiet_NaN();
    if (EqualsNoCase(s, "Infinity") || EqualsNoCase(s, "+Infinity")) return std::numeric_limits<F>::infinity();
    if (EqualsNoCase(s, "-Infinity")) return -std::numeric_limits<F>::infinity();
    std::string_view body = s;
    if (body.front() == '+') {
        body.remove_prefix(1);
        if (body.empty() || body.front() == '-') return std::nullopt;
    }
    std::size_t first = (!body.empty() && body.front() == '-') ? 1 : 0;
    if (first >= body.size()) return std::nullopt;
    char c = body[first];
    if (!((c >= '0' && c <= '9') || c == '.')) return std::nullopt;  // no "inf" / "nan(...)" spellings
    F v{};
    auto r = std::from_chars(body.data(), body.data() + body.size(), v, std::chars_format::general);
    // Tested before the range error, so "1e999x" is refused as malformed text, not judged by its
    // size.
    if (r.ptr != body.data() + body.size()) return std::nullopt;
    if (r.ec == std::errc::result_out_of_range) {
        // from_chars reports too large and too small with the same code and leaves v unset.
        // "1e999" gives empty, while "-1e-999" gives negative zero.
        if (MagnitudeOf(body) > 0) return std::nullopt;
        return first ? -F(0) : F(0);
    }
    if (r.ec != std::errc()) return std::nullopt;
    return v;
}

}  // namespace

std::string FormatInt(std::int64_t v) {
    // The longest results, the lowest int64 and the highest uint64, take 20 characters.
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string FormatUInt(std::uint64_t v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string FormatDouble(double v) {
    if (!std::isfinite(v)) return Special(v);
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    Decimal d = SplitScientific(buf, r.ptr);
    // Using the larger of the two limits keeps long integers readable: 1234567890123456 has 16
    // digits and exponent 15, so it stays fixed, while 1e15 has one digit and becomes "1E+15".
    return Layout(d, std::max(static_cast<int>(d.digits.size()), 15));
}

std::string FormatFloat(float v) {
    if (!std::isfinite(v)) return Special(static_cast<double>(v));
    char buf[64];
    // The float overload is needed here, as it gives the shortest digits that identify a float and
    // not a double.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    Decimal d = SplitScientific(buf, r.ptr);
    return Layout(d, std::max(static_cast<int>(d.digits.size()), 7));
}

std::string FormatGeneral(double v, int significant) {
    if (!std::isfinite(v)) return Special(v);
    if (significant < 1) significant = 1;
    if (significant > 17) significant = 17;
    char buf[64];
    // The precision counts digits after the point, hence one less. Rounding happens before the
    // layout is chosen: 9.96 at two digits prints as "1.0e+01" and ends up as "10".
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, significant - 1);
    Decimal d = SplitScientific(buf, r.ptr);
    return Layout(d, significant);
}

std::string FormatFixed(double v, int decimals) {
    if (!std::isfinite(v)) return Special(v);
    if (decimals < 0) decimals = 0;
    // A larger request is cut without an error, so 20 decimals print as 15.
    if (decimals > 15) decimals = 15;
    std::string digits = RoundedFixedDigits(std::fabs(v), decimals);
    std::string out;
    // signbit also sees negative zero, which v < 0 would miss.
    if (std::signbit(v)) out.push_back('-');
    std::size_t intLen = digits.size() - static_cast<std::size_t>(decimals);
    out.append(digits, 0, intLen);
    if (decimals > 0) {
        out.push_back('.');
        out.append(digits, intLen, std::string::npos);
    }
    return out;
}

std::optional<std::string> FormatPattern(double v, std::string_view pattern) {
    // The pattern is reduced to four counts, forced and optional places on either side of the
    // point.
    int intZeros = 0, intHashes = 0, fracZeros = 0, fracHashes = 0;
    bool point = false;
    for (char c : pattern) {
        if (c == '.') {
            if (point) return std::nullopt;
            point = true;
        } else if (c == '0') {
            (point ? fracZeros : intZeros)++;
        } else if (c == '#') {
            (point ? fracHashes : intHashes)++;
        } else {
            return std::nullopt;
        }
    }
    if (pattern.empty()) return std::nullopt;
    // Comes after the pattern check, so a bad pattern is refused even for NaN or infinity.
    if (!std::isfinite(v)) return Special(v);
    int decimals = std::min(fracZeros + fracHashes, 15);
    std::string digits = RoundedFixedDigits(std::fabs(v), decimals);
    std::string intPart = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    std::string frac = digits.substr(intPart.size());
    std::size_t nz = intPart.find_first_not_of('0');
    // Leading zeros go first and forced ones are added back: 0.5 gives ".5" under "#.0" but "0.5"
    // under "0.0", and 7 under "00" gives "07".
    intPart = nz == std::string::npos ? std::string() : intPart.substr(nz);
    if (static_cast<int>(intPart.size()) < intZeros)
        intPart.insert(0, static_cast<std::size_t>(intZeros) - intPart.size(), '0');
    while (static_cast<int>(frac.size()) > fracZeros && !frac.empty() && frac.back() == '0') frac.pop_back();
    // Judged on the final digits: -0.001 under "0.00" prints "0.00" without a sign, unlike
    // FormatFixed.
    bool allZero =
        intPart.find_first_not_of('0') == std::string::npos && frac.find_first_not_of('0') == std::string::npos;
    std::string out;
    if (v < 0 && !allZero) out.push_back('-');
    out += intPart;
    // The point appears only with fraction digits behind it, so 5 under "0." is "5".
    if (!frac.empty()) {
        out.push_back('.');
        out += frac;
    }
    return out;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) { return ParseInteger<std::int32_t>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseFloating<double>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseFloating<float>(text); }

// Only the two words count; "1" and "0" give an empty result.
std::optional<bool> ParseBool(std::string_view text) {
    std::string_view s = Trim(text);
    if (EqualsNoCase(s, "True")) return true;
    if (EqualsNoCase(s, "False")) return false;
    return std::nullopt;
}

double RoundHalfEven(double v) {
    // Infinity minus its own floor would be NaN, so non-finite input returns early.
    if (!std::isfinite(v)) return v;
    double f = std::floor(v);
    double diff = v - f;
    if (diff < 0.5) return f;
    if (diff > 0.5) return f + 1.0;
    // An exact half picks the even neighbour. For -2.5 the floor is -3, which is odd, so the
    // result is -2; for 2.5 the floor 2 is even and stays.
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

std::int32_t RoundToInt(double v) { return TruncToInt(RoundHalfEven(v)); }

std::int32_t TruncToInt(double v) {
    // The limits are checked before the cast because converting NaN or an out-of-range double to
    // an integer is undefined behaviour.
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

std::int64_t TruncToInt64(double v) {
    if (std::isnan(v)) return 0;
    // The bound is 2^63 because the highest int64, one less, has no exact double; any double below
    // 2^63 fits.
    if (v >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
    if (v <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

}  // namespace Engine::Invariant
