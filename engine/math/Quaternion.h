/*
 * Represents rotations so that they can be chained, inverted and applied to vectors. The factories
 * produce unit quaternions, while the four-float constructor stores its input unchecked; Inverse,
 * the vector product and the comparisons assume unit length. In a * b, b is applied first,
 * matching the matrix convention. Long chains of products drift through rounding, and Normalized()
 * restores them.
 */
#pragma once
#include <string>

#include "engine/math/Vector3.h"

namespace Engine {

// Rotation as a unit quaternion. Euler angles are in degrees, applied z first, then x, then y.
struct Quaternion {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float angleDeg, const Vector3& axis);
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    // The conjugate, which is the inverse only at unit length.
    static Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
    static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

    // Euler angles in degrees, each in 0..360.
    Vector3 EulerAngles() const;
    Quaternion Normalized() const {
        float m = std::sqrt(x * x + y * y + z * z + w * w);
        // A quaternion with almost no length carries no rotation, so it becomes Identity().
        if (m < 1e-12f) return Identity();
        return {x / m, y / m, z / m, w / m};
    }

    Quaternion operator*(const Quaternion& r) const {
        return {w * r.x + x * r.w + y * r.z - z * r.y, w * r.y + y * r.w + z * r.x - x * r.z,
                w * r.z + z * r.w + x * r.y - y * r.x, w * r.w - x * r.x - y * r.y - z * r.z};
    }
    Vector3 operator*(const Vector3& v) const {
        Vector3 u{x, y, z};
        // Computes q * v * q^-1 with two cross products. For 90 degrees about z and v = (1, 0, 0),
        // t is (0, 1.4142, 0), t * w adds (0, 1, 0), the last term adds (-1, 0, 0), and the sum is
        // (0, 1, 0).
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    // The sign counts here: q and -q compare unequal, although Angle() between them is 0.
    bool operator==(const Quaternion& o) const { return Dot(*this, o) > 0.999999f; }
    bool operator!=(const Quaternion& o) const { return !(*this == o); }

    std::string ToString() const;
};

}  // namespace Engine
