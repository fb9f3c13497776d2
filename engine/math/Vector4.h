/*
 * Four-float vector arithmetic that works component by component, with a tolerant equality built
 * on subtraction and squared length, and a clamped blend.
 */
#pragma once
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

struct Vector4 {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    constexpr Vector4 operator+(const Vector4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(const Vector4& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Equal means closer than about 0.00001, so rounding noise is ignored: a gap of 0.000005
    // squares to 2.5e-11 and passes, 0.00002 gives 4e-10 and fails. A NaN component makes the
    // result false.
    bool operator==(const Vector4& o) const { return (*this - o).SqrMagnitude() < 9.99999944e-11f; }
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
};

}  // namespace Engine
