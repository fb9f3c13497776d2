#pragma once
// Marks an object's geometry as input to its scene's navigation mesh. The geometry is the explicit
// mesh when one is set, otherwise the object's box, mesh and terrain colliders (triggers left out).
// Adding, enabling, disabling or destroying a source rebuilds its scene's mesh before the next query.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Engine {

class NavMeshSource : public Component {
public:
    // Area index of the walkable faces (0..15); NavMesh::NotWalkableArea makes the geometry an obstacle.
    int Area() const { return area_; }
    void SetArea(int area);
    // Triangles in the object's local space (three indices each).
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    // World-space triangles of this source, appended (three vertices per triangle).
    void CollectTriangles(std::vector<Vector3>& out) const;
    // The scene handle this source was registered under.
    int SceneHandle() const { return sceneHandle_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshSystem;
    int area_ = 0;
    int sceneHandle_ = 0;
    bool registered_ = false;
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
};

}  // namespace Engine
