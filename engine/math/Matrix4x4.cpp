/*
 * Builds the transform and projection matrices and applies them to points. Each builder starts
 * either from Identity() or from the all-zero default and fills in only the cells that differ,
 * always through Set, so the storage order stays in one place. Products follow the column-vector
 * convention: in A * B, B acts on a point first.
 */
#include "engine/math/Matrix4x4.h"

#include <charconv>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

Matrix4x4 Matrix4x4::Identity() {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) r.Set(i, i, 1.0f);
    return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& s) {
    Matrix4x4 r = Identity();
    r.Set(0, 0, s.x);
    r.Set(1, 1, s.y);
    r.Set(2, 2, s.z);
    return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // Each column is the image of one scaled basis axis, which gives T * R * S without two matrix
    // products.
    const Vector3 axes[3] = {rotation * Vector3(scale.x, 0, 0), rotation * Vector3(0, scale.y, 0),
                             rotation * Vector3(0, 0, scale.z)};
    Matrix4x4 r = Identity();
    for (int c = 0; c < 3; ++c) {
        r.Set(0, c, axes[c].x);
        r.Set(1, c, axes[c].y);
        r.Set(2, c, axes[c].z);
    }
    r.Set(0, 3, position.x);
    r.Set(1, 3, position.y);
    r.Set(2, 3, position.z);
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane) {
    const float f = 1.0f / std::tan(fieldOfViewDegrees * 0.5f * Mathf::Deg2Rad);
    // Starts from zeros because the bottom row must be 0, 0, -1, 0, which makes w equal to -z for
    // the later divide. With near 1 and far 3, z = -1 maps to (2 - 3) / 1 = -1 and z = -3 to (6 -
    // 3) / 3 = 1.
    Matrix4x4 r;
    r.Set(0, 0, f / aspect);
    r.Set(1, 1, f);
    r.Set(2, 2, (farPlane + nearPlane) / (nearPlane - farPlane));
    r.Set(2, 3, 2.0f * farPlane * nearPlane / (nearPlane - farPlane));
    r.Set(3, 2, -1.0f);
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float halfWidth, float halfHeight, float nearPlane, float farPlane) {
    Matrix4x4 r = Identity();
    r.Set(0, 0, 1.0f / halfWidth);
    r.Set(1, 1, 1.0f / halfHeight);
    r.Set(2, 2, -2.0f / (farPlane - nearPlane));
    r.Set(2, 3, -(farPlane + nearPlane) / (farPlane - nearPlane));
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += Get(row, k) * o.Get(k, col);
            r.Set(row, col, sum);
        }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    float out[4];
    for (int row = 0; row < 4; ++row)
        out[row] = Get(row, 0) * p.x + Get(row, 1) * p.y + Get(row, 2) * p.z + Get(row, 3);
    // A w of 0 has no finite image, so the coordinates are returned undivided.
    const float w = out[3] == 0.0f ? 1.0f : out[3];
    return {out[0] / w, out[1] / w, out[2] / w};
}

std::string Matrix4x4::ToString() const {
    if (IsIdentity()) return "identity";
    std::string text;
    for (int row = 0; row < 4; ++row) {
        text += '[';
        for (int col = 0; col < 4; ++col) {
            char buf[32];
            // to_chars writes the shortest text that reads back as the same float, regardless of
            // locale; it adds no terminator, hence the end pointer.
            const auto end = std::to_chars(buf, buf + sizeof buf, Get(row, col)).ptr;
            text += (col ? " " : "") + std::string(buf, end);
        }
        text += ']';
    }
    return text;
}

}  // namespace Engine
