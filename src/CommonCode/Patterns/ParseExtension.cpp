/*
 * Converts vectors to and from text. Both parsers split the text with Parts and convert its first
 * three pieces with ParseFloat, whose std::invalid_argument passes on to the caller. The integer
 * form parses the same floats and then cuts off their fractions. Writing goes the other way,
 * sending each component through Format with the caller's format string.
 */
#include "CommonCode/Patterns/ParseExtension.h"

#include <climits>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/text/Invariant.h"

namespace Patterns {

namespace {

// Takes the whole text only for the error message, so that a bad piece is reported with its full
// input.
float ParseFloat(const std::string& part, const std::string& whole) {
    const auto value = Engine::Invariant::ParseFloat(part);
    if (!value) throw std::invalid_argument("Input string was not in a correct format: |" + whole + "|");
    return *value;
}

// Strips the outer parentheses only when both are there, so "(1,2,3" leaves the piece "(1". Empty
// pieces are kept: "1,,3" gives three parts, passes the count test and leaves the empty one to
// ParseFloat.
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

// The negated range test also catches NaN, for which both comparisons are false. Converting such a
// value, or one outside the int range, would be undefined behaviour, so these give INT_MIN. In
// range, -2.7 becomes -2.
int Truncate(float v) {
    if (!(v >= -2147483648.0f && v < 2147483648.0f)) return INT_MIN;
    return static_cast<int>(v);
}

std::string Format(float v, const std::string& format) {
    using namespace Engine::Invariant;
    if (format.empty() || format == "R" || format == "r" || format == "G" || format == "g") return FormatFloat(v);
    // Covers a letter with at most two digits; a lone "F" means two decimals. "G0" and counts
    // above 15 fall through to the pattern attempt below.
    if (format.size() <= 3 && (format[0] == 'F' || format[0] == 'f' || format[0] == 'G' || format[0] == 'g')) {
        const auto n = format.size() == 1 ? std::optional<std::int32_t>(2) : ParseInt32(format.substr(1));
        if (n && *n >= 0 && *n <= 15) {
            if (format[0] == 'F' || format[0] == 'f') return FormatFixed(v, *n);
            if (*n >= 1) return FormatGeneral(v, *n);
        }
    }
    if (auto patterned = FormatPattern(v, format)) return *patterned;
    Engine::Debug::LogWarning("[ParseExtension] -> Unsupported number format \"" + format +
                              "\", using the shortest form");
    return FormatFloat(v);
}

}  // namespace

Engine::Vector3 ParseExtension::ToVector3(const std::string& text, const Engine::Vector3& defaultValue) {
    // Tested before the split, since an empty text would yield a single empty part and throw
    // instead of giving the default.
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
