/*
 * Dents a mesh one vertex at a time: AddShift brings a world point into local space, FindClosest
 * picks the vertex and Deform writes its new position. Normals are left alone, so repeated pushes
 * on a vertex keep the same direction.
 */
#include "CommonCode/Tools/Meshes/MeshDeformer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Meshes {

ENGINE_TYPE(MeshDeformer, "Tools.Meshes.MeshDeformer");

void MeshDeformer::Reset() {
    if (!meshFilter) meshFilter = GetComponent<Engine::MeshFilter>();
}

void MeshDeformer::AddShift(const Engine::Vector3& point) {
    Engine::MeshFilter* filter = meshFilter.Get();
    if (!filter) {
        Engine::Debug::LogWarning("[MeshDeformer] No mesh filter on \"" + Owner()->Name() + "\"", this);
        return;
    }
    Deform(*filter->GetMesh(), GetTransform().InverseTransformPoint(point));
}

void MeshDeformer::Deform(Engine::Mesh& mesh, const Engine::Vector3& localPoint) const {
    const VertexShift found = FindClosest(mesh, localPoint);
    if (found.index == -1) {
        Engine::Debug::LogError("Vertex Not Found", this);
        return;
    }
    // A vertex (0, 1, 0) with normal (0, 1, 0) and a shift of 0.1 moves to (0, 0.9, 0). A zero
    // normal leaves it in place, and a negative shift pushes outward.
    mesh.vertices[static_cast<std::size_t>(found.index)] = found.vertex - found.vertexNormal * shiftLength;
}

MeshDeformer::VertexShift MeshDeformer::FindClosest(const Engine::Mesh& mesh, const Engine::Vector3& point) {
    VertexShift best;
    // Linear scan over all vertices; squared distances order the same as real ones and need no
    // square root.
    for (std::size_t k = 0; k < mesh.vertices.size(); ++k) {
        const float d = (mesh.vertices[k] - point).SqrMagnitude();
        if (d >= best.sqrMagnitude) continue;
        best.index = static_cast<int>(k);
        best.sqrMagnitude = d;
        best.vertex = mesh.vertices[k];
        best.vertexNormal = k < mesh.normals.size() ? mesh.normals[k] : Engine::Vector3::Zero();
    }
    return best;
}

}  // namespace Tools::Meshes
