/*
 * Computes a sphere's world bounds and closest point from the current transform on each call, and
 * reports centre and radius edits through ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace Engine {

void SphereCollider::SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
    if (!std::isfinite(r)) {
        Debug::LogError("Sphere collider radius must be finite");
        return;
    }
    radius_ = r;
    ShapeChanged();
}

// Absolute values let mirrored scales and negative radii work: radius 0.5 at scale (1, -3, 2)
// gives 1.5.
static float WorldRadius(const SphereCollider& s) {
    Vector3 sc = s.GetTransform().LossyScale();
    return std::fabs(s.Radius()) * std::max({std::fabs(sc.x), std::fabs(sc.y), std::fabs(sc.z)});
}

Bounds SphereCollider::ComputeBounds() const {
    float r = WorldRadius(*this);
    Bounds b;
    b.center = GetTransform().TransformPoint(center_);
    b.extents = {r, r, r};
    return b;
}

Vector3 SphereCollider::ComputeClosestPoint(const Vector3& point) const {
    Vector3 c = GetTransform().TransformPoint(center_);
    float r = WorldRadius(*this);
    Vector3 d = point - c;
    float m = d.Magnitude();
    // Points inside are their own answer; this also catches a distance of zero before the
    // division.
    if (m <= r) return point;
    return c + d / m * r;
}

}  // namespace Engine
