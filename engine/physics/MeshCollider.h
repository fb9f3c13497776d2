#pragma once
// A static triangle mesh in the object's local space. It never drives a rigid body.
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

class MeshCollider : public Collider {
public:
    ColliderKind Kind() const override { return ColliderKind::Mesh; }
    // Three indices per triangle; indices out of range are rejected with an error and the mesh is kept.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    const std::vector<Vector3>& Vertices() const { return vertices_; }
    const std::vector<int>& Triangles() const { return triangles_; }

protected:
    Bounds ComputeBounds() const override;
    Vector3 ComputeClosestPoint(const Vector3& point) const override;

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
};

}  // namespace Engine
