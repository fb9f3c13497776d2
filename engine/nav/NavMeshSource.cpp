/*
 * Turns an object's geometry into world-space triangles for the navigation mesh build and tells
 * NavMeshSystem when that geometry changes. Enabling registers the source and disabling removes
 * it; changes to the area or mesh of a registered source mark its scene for rebuilding. The system
 * later calls CollectTriangles, which uses the explicit mesh or else walks the object's colliders.
 * The triangles are wound by an outward direction, because Recast tells floors from ceilings by
 * the normal.
 */
#include "engine/nav/NavMeshSource.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace Engine {

namespace {

// Appends a triangle; `faceUp` orders it so that Recast sees its normal pointing up (walkable side).
void Emit(std::vector<Vector3>& out, Vector3 a, Vector3 b, Vector3 c, const Vector3& outward) {
    // Recast takes the normal as cross(b - a, c - a)
    if (Vector3::Dot(Vector3::Cross(b - a, c - a), outward) < 0.0f) std::swap(b, c);
    // Vertices are repeated instead of shared, so each three consecutive entries form one triangle
    // and no index list is needed.
    out.insert(out.end(), {a, b, c});
}

// Expects valid indices, which SetMesh checks for explicit meshes. Transforming before Emit
// matters, since a rotated or mirrored object can change which way a triangle faces.
void EmitMesh(std::vector<Vector3>& out, const Transform& t, const std::vector<Vector3>& v,
              const std::vector<int>& tris) {
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        Vector3 a = t.TransformPoint(v[tris[i]]), b = t.TransformPoint(v[tris[i + 1]]),
                c = t.TransformPoint(v[tris[i + 2]]);
        // either winding: the surface is taken as facing up
        Emit(out, a, b, c, Vector3::Up());
    }
}

// Emits six faces as two triangles each, 36 vertices in all. The faces are built from transformed
// corners, so a turned or scaled box comes out right.
void EmitBox(std::vector<Vector3>& out, const BoxCollider& box) {
    const Transform& t = box.GetTransform();
    Vector3 h = box.Size() * 0.5f, c = box.Center();
    auto P = [&](float x, float y, float z) { return t.TransformPoint(c + Vector3(x * h.x, y * h.y, z * h.z)); };
    Vector3 centre = t.TransformPoint(c);
    for (int axis = 0; axis < 3; ++axis) {
        for (int sign = -1; sign <= 1; sign += 2) {
            Vector3 q[4];
            const float us[4] = {-1, 1, 1, -1}, vs[4] = {-1, -1, 1, 1};
            for (int k = 0; k < 4; ++k) {
                // One coordinate is fixed at the face's side and the other two run round its
                // corners. Axis 1 with sign 1 fixes y at the top while z and x vary.
                float f[3];
                f[axis] = static_cast<float>(sign);
                f[(axis + 1) % 3] = us[k];
                f[(axis + 2) % 3] = vs[k];
                q[k] = P(f[0], f[1], f[2]);
            }
            // The middle of the diagonal is the face's centre, so this points from the box's
            // centre out through the face. The underside therefore faces down and is not taken as
            // floor.
            Vector3 outward = (q[0] + q[2]) * 0.5f - centre;
            Emit(out, q[0], q[1], q[2], outward);
            Emit(out, q[0], q[2], q[3], outward);
        }
    }
}

void EmitTerrain(std::vector<Vector3>& out, const TerrainCollider& tc) {
    if (tc.CountX() < 2) return;
    const Transform& t = tc.GetTransform();
    // Samples sit on the cell borders, so there is one cell fewer than samples: 3 samples over a
    // size of 10 give cells 5 wide.
    float dx = tc.SizeX() / static_cast<float>(tc.CountX() - 1), dz = tc.SizeZ() / static_cast<float>(tc.CountZ() - 1);
    auto P = [&](int x, int z) {
        // Heights are stored row by row along x: with 3 samples per row, sample (1, 2) is at 2 * 3
        // + 1 = 7.
        return t.TransformPoint({static_cast<float>(x) * dx, tc.Heights()[static_cast<size_t>(z) * tc.CountX() + x],
                                 static_cast<float>(z) * dz});
    };
    for (int z = 0; z + 1 < tc.CountZ(); ++z)
        for (int x = 0; x + 1 < tc.CountX(); ++x) {
            // The two triangles of a cell share the diagonal from (x, z) to (x + 1, z + 1).
            Emit(out, P(x, z), P(x + 1, z), P(x + 1, z + 1), Vector3::Up());
            Emit(out, P(x, z), P(x + 1, z + 1), P(x, z + 1), Vector3::Up());
        }
}

}  // namespace

void NavMeshSource::SetArea(int area) {
    if (area < 0 || area >= NavMesh::MaxAreas) {
        Debug::LogError("Navigation area must be between 0 and 15: " + std::to_string(area), this);
        return;
    }
    area_ = area;
    // An unregistered source needs no mark, as registering it marks its scene anyway.
    if (registered_)
        if (auto* s = NavMeshSystem::Find()) s->MarkDirty(sceneHandle_);
}

void NavMeshSource::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Debug::LogError("Navigation source triangles need three indices each", this);
        return;
    }
    for (int i : triangles)
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) {
            Debug::LogError("Navigation source triangle index out of range: " + std::to_string(i), this);
            return;
        }
    // Nothing is stored until every check has passed, so a refused mesh leaves the previous one in
    // place. An empty triangle list is accepted and returns the source to its colliders.
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    if (registered_)
        if (auto* s = NavMeshSystem::Find()) s->MarkDirty(sceneHandle_);
}

void NavMeshSource::CollectTriangles(std::vector<Vector3>& out) const {
    const Transform& t = GetTransform();
    // An explicit mesh replaces the colliders' triangles entirely; the two are never mixed here.
    if (!triangles_.empty()) {
        EmitMesh(out, t, vertices_, triangles_);
        return;
    }
    for (auto& comp : Owner()->Components()) {
        if (!comp->IsActiveAndEnabled()) continue;
        if (auto* box = dynamic_cast<BoxCollider*>(comp.get()); box && !box->IsTrigger()) EmitBox(out, *box);
        if (auto* mesh = dynamic_cast<MeshCollider*>(comp.get()); mesh && !mesh->IsTrigger())
            EmitMesh(out, t, mesh->Vertices(), mesh->Triangles());
        if (auto* tc = dynamic_cast<TerrainCollider*>(comp.get()); tc && !tc->IsTrigger()) EmitTerrain(out, *tc);
    }
}

void NavMeshSource::OnEnable() {
    registered_ = false;  // a copy of a registered source starts unregistered
    NavMeshSystem::Get().Register(this);
}

void NavMeshSource::OnDisable() {
    // Find avoids creating a new system just to leave it, which matters when the old one is
    // already torn down.
    if (auto* s = NavMeshSystem::Find()) s->Unregister(this);
}

}  // namespace Engine
