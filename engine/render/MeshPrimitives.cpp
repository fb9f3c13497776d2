/*
 * Builds a box face by face, giving each face four vertices of its own so that normals and texture
 * coordinates are not shared across edges.
 */
#include "engine/render/MeshPrimitives.h"

namespace Engine {

MeshPtr MeshPrimitives::Cube(const Vector3& size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Cube";
    const Vector3 half = size * 0.5f;
    // Each face: its outward normal and two in-plane axes (a, b) with Cross(a, b) = normal.
    const Vector3 faces[6][3] = {
        {Vector3::Right(), Vector3::Up(), Vector3::Forward()}, {Vector3::Left(), Vector3::Forward(), Vector3::Up()},
        {Vector3::Up(), Vector3::Forward(), Vector3::Right()}, {Vector3::Down(), Vector3::Right(), Vector3::Forward()},
        {Vector3::Forward(), Vector3::Right(), Vector3::Up()}, {Vector3::Back(), Vector3::Up(), Vector3::Right()},
    };
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& face : faces) {
        const int base = static_cast<int>(mesh->vertices.size());
        for (const auto& c : corners) {
            // A corner is the normal plus or minus both in-plane axes, so each component is -1 or
            // 1 before scaling. For size (2, 4, 6), half is (1, 2, 3) and the right face's first
            // corner (1, -1, -1) becomes (1, -2, -3).
            const Vector3 p = face[0] + face[1] * c[0] + face[2] * c[1];
            mesh->vertices.push_back(Vector3::Scale(p, half));
            mesh->normals.push_back(face[0]);
            mesh->uv.emplace_back((c[0] + 1.0f) * 0.5f, (c[1] + 1.0f) * 0.5f);
        }
        mesh->triangles.insert(mesh->triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return mesh;
}

}  // namespace Engine
