#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

// A capsule of full `Height` (end to end) and `Radius` along local axis `Direction` (0 x, 1 y, 2 z).
class CapsuleCollider : public Collider {
public:
    ColliderKind Kind() const override { return ColliderKind::Capsule; }
    Vector3 Center() const { return center_; }
    void SetCenter(const Vector3& c);
    float Radius() const { return radius_; }
    void SetRadius(float r);
    float Height() const { return height_; }
    void SetHeight(float h);
    int Direction() const { return direction_; }
    void SetDirection(int axis);

    // World-space radius, and the ends of the inner segment.
    float WorldRadius() const;
    void WorldSegment(Vector3& a, Vector3& b) const;

protected:
    Bounds ComputeBounds() const override;
    Vector3 ComputeClosestPoint(const Vector3& point) const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace Engine
