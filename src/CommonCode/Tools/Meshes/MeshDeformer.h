#pragma once
// Pushes the mesh vertex nearest to a point inward, along its normal, by `shiftLength`.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace Tools::Meshes {

class MeshDeformer : public Engine::Component {
public:
    // The nearest vertex found: index -1 when there is none.
    struct VertexShift {
        int index = -1;
        float sqrMagnitude = 3.4028235e38f;
        Engine::Vector3 vertex;
        Engine::Vector3 vertexNormal;
    };

    // Editor reset: the mesh filter of its own object when none is set.
    void Reset();
    // The world point in the object's local space, deforming the filter's own mesh.
    void AddShift(const Engine::Vector3& point);
    // Moves the vertex nearest to `localPoint` to vertex - normal x shiftLength; logs the error
    // "Vertex Not Found" (and changes nothing) for a mesh without vertices.
    void Deform(Engine::Mesh& mesh, const Engine::Vector3& localPoint) const;
    // The vertex with the smallest squared distance to the point (the first wins a tie), with its
    // normal (zero when the mesh has none).
    static VertexShift FindClosest(const Engine::Mesh& mesh, const Engine::Vector3& point);
    // AddShift((0, 0, 0)).
    void Test() { AddShift(Engine::Vector3::Zero()); }

    Engine::Ref<Engine::MeshFilter> meshFilter;
    float shiftLength = 0.1f;
};

}  // namespace Tools::Meshes
