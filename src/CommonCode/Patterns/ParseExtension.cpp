#include "CommonCode/Patterns/ParseExtension.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/log/Debug.h"

namespace Patterns {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

float ParseFloat(const std::string& part, const std::string& whole) {
    std::size_t b = 0, e = part.size();
    while (b < e && IsBlank(part[b])) ++b;
    while (e > b && IsBlank(part[e - 1])) --e;
    if (b < e && part[b] == '+') ++b;  // from_chars takes no plus sign
    float value = 0.0f;
    const char* first = part.data() + b;
    const char* last = part.data() + e;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (first == last || ec == std::errc::invalid_argument || ptr != last)
        throw std::invalid_argument("Input string was not in a correct format: |" + whole + "|");
    if (ec == std::errc::result_out_of_range) value = (*first == '-') ? -INFINITY : INFINITY;
    return value;
}

std::vector<std::string> Parts(const std::string& text, bool checkCount) {
    std::string body = text;
    if (body.size() >= 2 && body.front() == '(' && body.back() == ')') body = body.substr(1, body.size() - 2);
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = body.find(',', start);
        parts.push_back(body.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (checkCount && parts.size() > 3) Engine::Debug::LogException("Cant split  " + text, "Exception");
    if (parts.size() < 3) throw std::invalid_argument("Index was outside the bounds of the array: |" + text + "|");
    return parts;
}

int Truncate(float v) {
    if (!(v >= -2147483648.0f && v < 2147483648.0f)) return INT_MIN;
    return static_cast<int>(v);
}

std::string Shortest(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    (void)ec;
    return std::string(buf, ptr);
}

std::string Fixed(float v, int decimals) {
    if (std::isnan(v) || std::isinf(v)) return Shortest(v);
    char buf[128];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::fixed, decimals);
    if (ec != std::errc()) return Shortest(v);
    return std::string(buf, ptr);
}

std::string Format(float v, const std::string& format) {
    if (format.empty() || format == "R" || format == "r" || format == "G" || format == "g") return Shortest(v);
    if ((format[0] == 'F' || format[0] == 'f') && format.size() <= 3) {
        int n = 2;
        if (format.size() > 1) {
            auto [p, ec] = std::from_chars(format.data() + 1, format.data() + format.size(), n);
            if (ec != std::errc() || p != format.data() + format.size()) n = -1;
        }
        if (n >= 0) return Fixed(v, n);
    }
    if (format == "0") return Fixed(v, 0);
    if (format.size() > 2 && format.rfind("0.", 0) == 0 && format.find_first_not_of('0', 2) == std::string::npos)
        return Fixed(v, static_cast<int>(format.size() - 2));
    Engine::Debug::LogWarning("[ParseExtension] -> Unsupported number format \"" + format + "\", using the shortest form");
    return Shortest(v);
}

}  // namespace

Engine::Vector3 ParseExtension::ToVector3(const std::string& text, const Engine::Vector3& defaultValue) {
    if (text.empty()) {
        Engine::Debug::LogError("Parse |" + text + "| Failed Return default");
        return defaultValue;
    }
    const auto parts = Parts(text, true);
    Engine::Vector3 v{ParseFloat(parts[0], text), ParseFloat(parts[1], text), ParseFloat(parts[2], text)};
    if (std::isnan(v.x)) {
        Engine::Debug::LogException("IsNaN " + text, "Exception");
        return Engine::Vector3::Zero();
    }
    return v;
}

Engine::Vector3Int ParseExtension::ToVector3Int(const std::string& text, const Engine::Vector3Int& defaultValue) {
    if (text.empty()) {
        Engine::Debug::LogError("Parse |" + text + "| Failed Return default");
        return defaultValue;
    }
    const auto parts = Parts(text, false);
    return {Truncate(ParseFloat(parts[0], text)), Truncate(ParseFloat(parts[1], text)),
            Truncate(ParseFloat(parts[2], text))};
}

std::string ParseExtension::ToString(const Engine::Vector3& v, const std::string& format) {
    if (std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z)) {
        Engine::Debug::LogException("ToString IsNaN " + v.ToString(), "Exception");
        return Engine::Vector3::Zero().ToString();
    }
    return "(" + Format(v.x, format) + "," + Format(v.y, format) + "," + Format(v.z, format) + ")";
}

}  // namespace Patterns
