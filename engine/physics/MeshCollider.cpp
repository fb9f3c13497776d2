/*
 * Stores a checked triangle mesh and derives its world box from the transformed vertices; closest
 * points are answered from that box, not from the triangles.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace Engine {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Debug::LogError("Mesh collider triangles need three indices each: " + std::to_string(triangles.size()));
        return;
    }
    // Every index is checked before either member is assigned, so vertices and triangles can't get
    // out of step; with 4 vertices, index 4 fails.
    for (int i : triangles) {
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) {
            Debug::LogError("Mesh collider triangle index out of range: " + std::to_string(i));
            return;
        }
    }
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    ShapeChanged();
}

Bounds MeshCollider::ComputeBounds() const {
    Bounds b;
    if (vertices_.empty()) {
        b.center = GetTransform().Position();
        return b;
    }
    Transform& t = GetTransform();
    Vector3 p0 = t.TransformPoint(vertices_[0]);
    // Seeded with a real vertex, because growing a default box could take in a point outside the
    // mesh.
    b.SetMinMax(p0, p0);
    for (const Vector3& v : vertices_) b.Encapsulate(t.TransformPoint(v));
    return b;
}

Vector3 MeshCollider::ComputeClosestPoint(const Vector3& point) const { return CachedBounds().ClosestPoint(point); }

}  // namespace Engine
