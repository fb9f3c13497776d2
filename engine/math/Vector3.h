/*
 * Provides the three-float value type used for points, directions and scales, and underlies the
 * rotation and matrix code. Dot and Cross feed the projections and angles, while Normalized and
 * Magnitude feed the stepping and clamping functions. Functions return new values, except the
 * compound assignments and Normalize(), which change the object, and SmoothDamp, which updates the
 * caller's velocity. Vectors too short to have a direction yield zero rather than NaN where a
 * guard is present; the plain division operators have none.
 */
#pragma once
#include <cmath>
#include <string>

#include "engine/math/Mathf.h"

namespace Engine {

struct Vector3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Places a 2D position on the z = 0 plane.
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    // The local axis that Quaternion::LookRotation turns onto its forward argument.
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    // Indices are not checked: anything other than 0 or 1 refers to z.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(const Vector3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    // Approximate equality, as the engine compares vectors (squared distance below 1e-10).
    bool operator==(const Vector3& o) const { return (*this - o).SqrMagnitude() < 9.99999944e-11f; }
    bool operator!=(const Vector3& o) const { return !(*this == o); }

    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector3 Normalized() const {
        float m = Magnitude();
        // A near-zero vector gives exactly Zero(), which AngleAxis and LookRotation test for to
        // detect a missing direction.
        return m > 1e-5f ? *this / m : Zero();
    }
    void Normalize() { *this = Normalized(); }

    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, since swapping the operands flips the sign: Cross(Right(), Up()) is
    // Forward(). Parallel inputs give zero.
    static Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        t = Mathf::Clamp01(t);
        return a + (b - a) * t;
    }
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static Vector3 Min(const Vector3& a, const Vector3& b) {
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
    }
    static Vector3 Max(const Vector3& a, const Vector3& b) {
        return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.Magnitude();
        // Returning target itself ends the movement exactly, with no overshoot or rounding
        // residue; the zero test also covers a negative maxDelta, which would otherwise reach a
        // division by zero.
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }
    static Vector3 Project(const Vector3& v, const Vector3& onNormal) {
        float sq = Dot(onNormal, onNormal);
        // Epsilon is the smallest positive float, so this catches only a squared length of exactly
        // 0, including one that underflowed.
        if (sq < Mathf::Epsilon) return Zero();
        // Dividing by the squared length means onNormal need not be unit: (3, 4, 0) onto (2, 0, 0)
        // has a factor of 6 / 4 = 1.5 and gives (3, 0, 0).
        return onNormal * (Dot(v, onNormal) / sq);
    }
    // Removes the part along the normal, so (3, 4, 0) with normal (2, 0, 0) leaves (0, 4, 0). A
    // zero normal leaves v unchanged.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
        float sq = v.SqrMagnitude();
        if (sq > maxLength * maxLength) return v.Normalized() * maxLength;
        return v;
    }
    // Unsigned angle in degrees.
    static float Angle(const Vector3& from, const Vector3& to) {
        float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        // With a zero-length input the angle is undefined and is reported as 0.
        if (denom < 1e-15f) return 0.0f;
        float d = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
        return std::acos(d) * Mathf::Rad2Deg;
    }
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
        float a = Angle(from, to);
        float s = Dot(axis, Cross(from, to));
        // The axis only picks the sign: Right() to Up() is +90 about Forward() and -90 about
        // Back(). An axis lying in the plane of both vectors gives s = 0 in exact arithmetic and
        // so the unsigned angle.
        return s < 0.0f ? -a : a;
    }
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                              float deltaTime, float maxSpeed = Mathf::Infinity) {
        // The axes are damped independently, so maxSpeed limits each component and not the length;
        // a diagonal move can exceed it. Pass the same velocity variable on every call, since it
        // holds the motion between frames.
        return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
                Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed),
                Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime, maxSpeed)};
    }

    std::string ToString() const;
};

// Lets the scalar stand on the left, as in 2.0f * v.
inline constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }

}  // namespace Engine
