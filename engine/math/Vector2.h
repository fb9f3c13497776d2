/*
 * Provides a two-float value type with arithmetic, lengths, angles and stepping. Most measurements
 * derive from SqrMagnitude and Dot, and the functions that need a direction guard against vectors
 * too short to have one. Nothing is cached, so x and y can be written freely at any time. Angles
 * are in degrees.
 */
#pragma once
#include <cmath>
#include <string>

#include "engine/math/Mathf.h"

namespace Engine {

struct Vector2 {
    float x = 0.0f, y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Down() { return {0, -1}; }
    static constexpr Vector2 Left() { return {-1, 0}; }
    static constexpr Vector2 Right() { return {1, 0}; }

    // No range check: any index other than 0 refers to y.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(const Vector2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(const Vector2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
    // Equal means closer than about 1e-5, a fixed distance that does not grow with the
    // coordinates.
    bool operator==(const Vector2& o) const { return (*this - o).SqrMagnitude() < 9.99999944e-11f; }
    bool operator!=(const Vector2& o) const { return !(*this == o); }

    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector2 Normalized() const {
        float m = Magnitude();
        // Below a length of 1e-5 the direction is mostly noise, so the result is Zero() and
        // callers must not count on unit length.
        return m > 1e-5f ? *this / m : Zero();
    }
    static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }
    static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
    // fmin and fmax return the other operand when one is NaN.
    static Vector2 Min(const Vector2& a, const Vector2& b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)}; }
    static Vector2 Max(const Vector2& a, const Vector2& b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}; }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDelta) {
        Vector2 d = target - current;
        float m = d.Magnitude();
        // The zero test matters when maxDelta is negative, where the first test fails and the
        // division below would be by zero.
        if (m <= maxDelta || m == 0.0f) return target;
        // From (0, 0) to (3, 4) with maxDelta 2.5, m is 5 and the result is (1.5, 2).
        return current + d / m * maxDelta;
    }
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
        // Comparing squares spares the square root when nothing needs shortening.
        return v.SqrMagnitude() > maxLength * maxLength ? v.Normalized() * maxLength : v;
    }
    // Unsigned angle in degrees.
    static float Angle(const Vector2& from, const Vector2& to) {
        float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        // Rounding can push the cosine just past 1, for which acos returns NaN; the clamp prevents
        // that.
        return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    static float SignedAngle(const Vector2& from, const Vector2& to) {
        float a = Angle(from, to);
        // The sign is that of the 2D cross product: Right() to Up() is +90, the reverse -90.
        // Opposite vectors along an axis have a cross product of 0 and give +180.
        return (from.x * to.y - from.y * to.x) < 0.0f ? -a : a;
    }

    std::string ToString() const;
};

inline constexpr Vector2 operator*(float s, const Vector2& v) { return v * s; }

}  // namespace Engine
