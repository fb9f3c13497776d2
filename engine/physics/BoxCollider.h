#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

// A box of `Size` (local units, full edge lengths) around `Center` (local), rotated with its object.
class BoxCollider : public Collider {
public:
    ColliderKind Kind() const override { return ColliderKind::Box; }
    Vector3 Center() const { return center_; }
    void SetCenter(const Vector3& c);
    Vector3 Size() const { return size_; }
    void SetSize(const Vector3& s);

protected:
    Bounds ComputeBounds() const override;
    Vector3 ComputeClosestPoint(const Vector3& point) const override;

private:
    Vector3 center_;
    Vector3 size_{1, 1, 1};
};

}  // namespace Engine
