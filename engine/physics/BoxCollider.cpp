/*
 * Places a box in world space from a local centre and size, then derives its axis-aligned bounds
 * and nearest points. Both queries take their half edges from Half, so scale is applied in one
 * place, and the setters end in ShapeChanged so cached bounds are recomputed.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace Engine {

void BoxCollider::SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& s) {
    if (!(std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z))) {
        Debug::LogError("Box collider size must be finite: " + s.ToString());
        return;
    }
    size_ = s;
    ShapeChanged();
}

// Absolute values keep the half edges non-negative under mirrored scale or negative sizes, which
// the clamp in ComputeClosestPoint relies on.
static Vector3 Half(const BoxCollider& b) {
    Vector3 s = b.GetTransform().LossyScale();
    Vector3 z = b.Size();
    return {std::fabs(z.x * s.x) * 0.5f, std::fabs(z.y * s.y) * 0.5f, std::fabs(z.z * s.z) * 0.5f};
}

Bounds BoxCollider::ComputeBounds() const {
    Transform& t = GetTransform();
    Quaternion q = t.Rotation();
    Vector3 h = Half(*this);
    Vector3 ax = q * Vector3::Right(), ay = q * Vector3::Up(), az = q * Vector3::Forward();
    // Sums the absolute reach of the three rotated axes: half edges of 1 turned 45 degrees about y
    // give 0.707 + 0.707 = 1.414 along x.
    Vector3 e{std::fabs(ax.x) * h.x + std::fabs(ay.x) * h.y + std::fabs(az.x) * h.z,
              std::fabs(ax.y) * h.x + std::fabs(ay.y) * h.y + std::fabs(az.y) * h.z,
              std::fabs(ax.z) * h.x + std::fabs(ay.z) * h.y + std::fabs(az.z) * h.z};
    Bounds b;
    b.center = t.TransformPoint(center_);
    b.extents = e;
    return b;
}

Vector3 BoxCollider::ComputeClosestPoint(const Vector3& point) const {
    Transform& t = GetTransform();
    Quaternion q = t.Rotation();
    Vector3 c = t.TransformPoint(center_);
    Vector3 h = Half(*this);
    Vector3 l = Quaternion::Inverse(q) * (point - c);
    l = {std::fmin(std::fmax(l.x, -h.x), h.x), std::fmin(std::fmax(l.y, -h.y), h.y),
         std::fmin(std::fmax(l.z, -h.z), h.z)};
    return c + q * l;
}

}  // namespace Engine
