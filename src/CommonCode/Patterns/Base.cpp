/*
 * Stateless helpers in three groups: arithmetic on numbers and vectors, conversion to text, and
 * whole-file reads and writes. The rounding functions share a divide, round, multiply pattern but
 * differ in how they treat halves and negative values, so they are not interchangeable. Loading
 * reports absence through an empty optional, while saving throws.
 */
#include "CommonCode/Patterns/Base.h"

#include <cmath>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"

namespace Patterns {

// Needs max different from min. Percents(15, 10, 20) gives 0.5, and values outside the range are
// held to 0 or 1.
float Base::Percents(float value, float min, float max) { return Engine::Mathf::Clamp01((value - min) / (max - min)); }

float Base::ClampAngle(float angle, float min, float max) {
    // Near zero the angle and both limits move to the signed form, so a range across 0 stays in
    // order. With limits 330 and 30, an angle of 300 becomes -60, is clamped to -30 and returns as
    // 330.
    if (angle < 90.0f || angle > 270.0f) {
        if (angle > 180.0f) angle -= 360.0f;
        if (max > 180.0f) max -= 360.0f;
        if (min > 180.0f) min -= 360.0f;
    }
    angle = Engine::Mathf::Clamp(angle, min, max);
    if (angle < 0.0f) angle += 360.0f;
    return angle;
}

// The factor is the number of steps per unit, not the step size: with 4, 1.3 becomes 5.2, then 5,
// then 1.25. It must not be zero.
Engine::Vector3 Base::Quantizate(const Engine::Vector3& v, float factor) {
    return {std::nearbyint(v.x * factor) / factor, std::nearbyint(v.y * factor) / factor,
            std::nearbyint(v.z * factor) / factor};
}

// Here accuracy is the step size itself: with 0.25, 1.3 gives 1.25.
Engine::Vector3 Base::Round(const Engine::Vector3& v, float accuracy) {
    return {std::nearbyint(v.x / accuracy) * accuracy, std::nearbyint(v.y / accuracy) * accuracy,
            std::nearbyint(v.z / accuracy) * accuracy};
}

int Base::Round(int value, int accuracy) {
    if (accuracy == 0) {
        Engine::Debug::LogError("[Base] -> Round: accuracy 0, value " + std::to_string(value) + " kept");
        return value;
    }
    if (accuracy == -1) return value;  // every int is a multiple; avoids INT_MIN % -1
    // The remainder takes the sign of value, so -7 with accuracy 5 gives -5.
    return value - value % accuracy;
}

// Goes down, not toward zero as the int overload does: -7.5 with accuracy 5 gives -10.
float Base::Round(float value, float accuracy) { return std::floor(value / accuracy) * accuracy; }

// Truncates toward zero despite the name: -1.3 with accuracy 0.5 gives -1.
Engine::Vector3 Base::Floor(const Engine::Vector3& v, float accuracy) {
    return {std::trunc(v.x / accuracy) * accuracy, std::trunc(v.y / accuracy) * accuracy,
            std::trunc(v.z / accuracy) * accuracy};
}

Engine::Vector3 Base::Clamp(const Engine::Vector3& v, const Engine::Vector3& min, const Engine::Vector3& max) {
    using Engine::Mathf::Clamp;
    return {Clamp(v.x, min.x, max.x), Clamp(v.y, min.y, max.y), Clamp(v.z, min.z, max.z)};
}

std::vector<bool> Base::ToBitArray(int value) {
    std::vector<bool> bits(32);
    // The unsigned copy makes the right shift bring in zeros for negative values; -1 gives 32 true
    // entries.
    const auto u = static_cast<unsigned>(value);
    for (int i = 0; i < 32; ++i) bits[static_cast<std::size_t>(i)] = ((u >> i) & 1u) != 0;
    return bits;
}

// Keeps the order of the entries, so the bits of 6 from ToBitArray read "011" followed by 29
// zeros.
std::string Base::ToBitString(const std::vector<bool>& bits) {
    std::string s;
    s.reserve(bits.size());
    for (bool b : bits) s += b ? '1' : '0';
    return s;
}

// Each part is left out on its own: 90 seconds gives "1:30", one hour and five seconds gives
// "1:5", and a span under a second gives an empty string.
std::string Base::ToString(const Engine::TimeSpan& span) {
    const std::int64_t t = span.Ticks();
    const auto hours = (t / Engine::TimeSpan::TicksPerHour) % 24;
    const auto minutes = (t / Engine::TimeSpan::TicksPerMinute) % 60;
    const auto seconds = (t / Engine::TimeSpan::TicksPerSecond) % 60;
    std::string s;
    if (hours >= 1) s += std::to_string(hours) + ":";
    if (minutes > 0) s += std::to_string(minutes) + ":";
    if (seconds >= 1) s += std::to_string(seconds);
    return s;
}

std::string Base::InsertSymbol(const std::string& text, const std::string& symbol) {
    if (text.empty()) return text;
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) {
        if (c >= 'A' && c <= 'Z') out += symbol;
        out += c;
    }
    return out;
}

std::optional<std::string> Base::LoadFile(const std::string& path) {
    if (!Engine::Files::Exists(path)) return std::nullopt;
    auto text = Engine::Files::ReadAllText(path);
    if (!text || text->empty()) return std::nullopt;
    Engine::Debug::Log(*text);
    return text;
}

void Base::SaveFile(const Engine::Bytes& bytes, const std::string& path, SaveMode mode) {
    std::string error;
    // A failed delete throws before anything is written.
    if (mode == SaveMode::Rewrite && Engine::Files::Exists(path) && !Engine::Files::Delete(path, &error))
        throw std::runtime_error("Cannot delete " + path + ": " + error);
    if (!Engine::Files::WriteAllBytes(path, bytes, &error))
        throw std::runtime_error("Cannot write " + path + ": " + error);
}

void Base::SaveFile(const std::string& text, const std::string& path, SaveMode mode) {
    // A path with a folder is only logged; the save goes on.
    if (path.find('/') != std::string::npos) Engine::Debug::Log("IsContainsFolder " + path);
    std::string error;
    if (mode == SaveMode::Rewrite && Engine::Files::Exists(path) && !Engine::Files::Delete(path, &error))
        throw std::runtime_error("Cannot delete " + path + ": " + error);
    if (!Engine::Files::WriteAllText(path, text, &error))
        throw std::runtime_error("Cannot write " + path + ": " + error);
}

}  // namespace Patterns
