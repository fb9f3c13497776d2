#pragma once
// A 4x4 matrix of floats, column-major (m[column * 4 + row]), acting on column vectors: the render
// records' view, projection and model matrices.
#include <array>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct Matrix4x4 {
    std::array<float, 16> m{};

    static Matrix4x4 Identity();
    static Matrix4x4 Scale(const Vector3& s);
    // Translation, then rotation, then scale applied to a point (T * R * S).
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    // A right-handed perspective projection (camera looking down -z) to clip space -1..1.
    static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);
    // An orthographic projection of the box -halfWidth..halfWidth, -halfHeight..halfHeight, near..far.
    static Matrix4x4 Ortho(float halfWidth, float halfHeight, float nearPlane, float farPlane);

    float Get(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }
    void Set(int row, int column, float v) { m[static_cast<std::size_t>(column * 4 + row)] = v; }
    bool IsIdentity() const { return *this == Identity(); }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    // The point with w = 1, divided by the resulting w.
    Vector3 MultiplyPoint(const Vector3& p) const;
    bool operator==(const Matrix4x4& o) const { return m == o.m; }

    // Rows in brackets, "identity" for the identity.
    std::string ToString() const;
};

}  // namespace Engine
