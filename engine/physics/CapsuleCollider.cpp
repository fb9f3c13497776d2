/*
 * Models a capsule as an inner segment thickened by a radius, both in world space. WorldSegment
 * depends on WorldRadius, and the bounds and nearest-point queries are built from the two
 * together. Setters reject values they cannot use, keeping the previous ones, and otherwise call
 * ShapeChanged.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace Engine {

void CapsuleCollider::SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float r) {
    if (!std::isfinite(r)) {
        Debug::LogError("Capsule collider radius must be finite");
        return;
    }
    radius_ = r;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    if (!std::isfinite(h)) {
        Debug::LogError("Capsule collider height must be finite");
        return;
    }
    height_ = h;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Debug::LogError("Capsule direction must be 0, 1 or 2: " + std::to_string(axis));
        return;
    }
    direction_ = axis;
    ShapeChanged();
}

// Uses the larger scale of the two axes across the capsule, so the section stays round: with
// direction 1 and scale (2, 1, 3), radius 0.5 becomes 1.5.
float CapsuleCollider::WorldRadius() const {
    Vector3 s = GetTransform().LossyScale();
    float a = direction_ == 0 ? s.y : s.x;
    float b = direction_ == 2 ? s.y : s.z;
    return std::fabs(radius_) * std::max(std::fabs(a), std::fabs(b));
}

void CapsuleCollider::WorldSegment(Vector3& a, Vector3& b) const {
    Transform& t = GetTransform();
    Vector3 s = t.LossyScale();
    float axisS = std::fabs(direction_ == 0 ? s.x : (direction_ == 2 ? s.z : s.y));
    // The end caps count towards the height, so unscaled height 2 and radius 0.5 leave a half
    // segment of 0.5. A height below the diameter clamps to 0, giving a sphere.
    float half = std::max(0.0f, std::fabs(height_) * axisS * 0.5f - WorldRadius());
    Vector3 axis = direction_ == 0 ? Vector3::Right() : (direction_ == 2 ? Vector3::Forward() : Vector3::Up());
    Vector3 c = t.TransformPoint(center_);
    Vector3 d = t.Rotation() * axis * half;
    a = c - d;
    b = c + d;
}

Bounds CapsuleCollider::ComputeBounds() const {
    Vector3 a, b;
    WorldSegment(a, b);
    float r = WorldRadius();
    Bounds out;
    out.SetMinMax(Vector3::Min(a, b) - Vector3(r, r, r), Vector3::Max(a, b) + Vector3(r, r, r));
    return out;
}

Vector3 CapsuleCollider::ComputeClosestPoint(const Vector3& point) const {
    Vector3 a, b;
    WorldSegment(a, b);
    Vector3 ab = b - a;
    float len2 = ab.SqrMagnitude();
    // A sphere-like capsule has a zero-length segment, so t stays 0 rather than dividing by zero.
    float t = len2 > 0.0f ? std::clamp(Vector3::Dot(point - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    Vector3 s = a + ab * t;
    Vector3 d = point - s;
    float m = d.Magnitude();
    float r = WorldRadius();
    // Also catches a point lying on the segment, where m is 0 and the division below would fail.
    if (m <= r) return point;
    return s + d / m * r;
}

}  // namespace Engine
