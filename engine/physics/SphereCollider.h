#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

// A sphere of `Radius` (scaled by the largest axis of the object's scale) around `Center` (local).
class SphereCollider : public Collider {
public:
    ColliderKind Kind() const override { return ColliderKind::Sphere; }
    Vector3 Center() const { return center_; }
    void SetCenter(const Vector3& c);
    float Radius() const { return radius_; }
    void SetRadius(float r);

protected:
    Bounds ComputeBounds() const override;
    Vector3 ComputeClosestPoint(const Vector3& point) const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace Engine
