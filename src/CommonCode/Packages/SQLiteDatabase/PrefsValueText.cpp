#include "CommonCode/Packages/SQLiteDatabase/PrefsValueText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/sql/DateText.h"

namespace Packages::SQLiteDatabase::DatabasePrefs::ValueText {
namespace {

std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Shortest round-trip digits from the scientific form, laid out in the general form.
template <class F>
std::string FormatReal(F v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string_view sci(buf, static_cast<std::size_t>(r.ptr - buf));
    std::string out;
    if (sci.front() == '-') {
        out = "-";
        sci.remove_prefix(1);
    }
    const auto e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits += c;
    int exp = std::atoi(std::string(sci.substr(e + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    if (digits == "0") return out + "0";
    if (exp >= -5 && exp < 15) {
        const int n = static_cast<int>(digits.size());
        if (exp < 0) {
            out += "0." + std::string(static_cast<std::size_t>(-exp - 1), '0') + digits;
        } else if (exp + 1 >= n) {
            out += digits + std::string(static_cast<std::size_t>(exp + 1 - n), '0');
        } else {
            out += digits.substr(0, static_cast<std::size_t>(exp + 1)) + "." +
                   digits.substr(static_cast<std::size_t>(exp + 1));
        }
        return out;
    }
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    const int a = exp < 0 ? -exp : exp;
    out += exp < 0 ? "E-" : "E+";
    if (a < 10) out += '0';
    return out + std::to_string(a);
}

template <class F>
std::optional<F> ParseReal(std::string_view text) {
    std::string_view s = Trim(text);
    bool negative = false;
    std::string_view body = s;
    if (!body.empty() && (body.front() == '-' || body.front() == '+')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (body == "NaN") return std::numeric_limits<F>::quiet_NaN();
    if (body == "Infinity") return negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
    if (body.empty() || !(std::isdigit(static_cast<unsigned char>(body.front())) || body.front() == '.'))
        return std::nullopt;
    F v{};
    auto r = std::from_chars(body.data(), body.data() + body.size(), v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != body.data() + body.size()) return std::nullopt;
    return negative ? -v : v;
}

}  // namespace

std::string FormatBool(bool v) { return v ? "True" : "False"; }
std::string FormatInt(std::int64_t v) { return std::to_string(v); }
std::string FormatUInt(std::uint64_t v) { return std::to_string(v); }
std::string FormatFloat(float v) { return FormatReal(v); }
std::string FormatDouble(double v) { return FormatReal(v); }
std::string FormatDate(const Engine::DateTime& v) {
    return Engine::Sql::FormatDateText(v, Engine::Sql::DateTextForm::General);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string_view s = Trim(text);
    if (EqualsIgnoreCase(s, "True")) return true;
    if (EqualsIgnoreCase(s, "False")) return false;
    return std::nullopt;
}

std::optional<std::int64_t> ParseInt(std::string_view text) {
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    std::int64_t v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<std::uint64_t> ParseUInt(std::string_view text) {
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    std::uint64_t v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<double> ParseDouble(std::string_view text) { return ParseReal<double>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseReal<float>(text); }

std::optional<Engine::DateTime> ParseDate(std::string_view text) {
    return Engine::Sql::ParseDateText(Trim(text), Engine::Sql::DateTextForm::General);
}

}  // namespace Packages::SQLiteDatabase::DatabasePrefs::ValueText
