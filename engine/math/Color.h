/*
 * Holds a colour as four plain floats and does channel-by-channel arithmetic on it, treating alpha
 * exactly like the other three. The operators never clamp, so sums and products may leave 0..1 and
 * the caller decides when to bring them back. All blending ends in LerpUnclamped, which Lerp calls
 * after limiting t.
 */
#pragma once
// An RGBA colour with float channels (0..1 for ordinary colours).
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

struct Color {
    // Defaults to opaque black, so Color() equals Black() and not Clear().
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    // Not pure {1, 1, 0}: a comparison with that value fails, since green differs by about 0.08.
    static constexpr Color Yellow() { return {1, 0.921568632f, 0.0156862754f, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    // Alpha is added too: Red() + Green() gives {1, 1, 0, 2}.
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    // Each channel may differ by just under 1e-5, which absorbs rounding but makes equality
    // non-transitive.
    bool operator==(const Color& o) const {
        return std::fabs(r - o.r) < 1e-5f && std::fabs(g - o.g) < 1e-5f && std::fabs(b - o.b) < 1e-5f &&
               std::fabs(a - o.a) < 1e-5f;
    }
    bool operator!=(const Color& o) const { return !(*this == o); }

    // t is clamped to 0..1.
    static Color Lerp(const Color& from, const Color& to, float t) {
        t = Mathf::Clamp01(t);
        return LerpUnclamped(from, to, t);
    }
    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
};

inline constexpr Color operator*(float s, const Color& c) { return c * s; }

}  // namespace Engine
