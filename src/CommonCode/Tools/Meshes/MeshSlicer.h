#pragma once
// Cuts its mesh by a plane and keeps the part below it (the side away from the plane's normal).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace Tools::Meshes {

class MeshSlicer : public Engine::Component {
public:
    // The world point in local space; the normal is taken as it stands.
    void TrySlice(const Engine::Vector3& point, const Engine::Vector3& normal);
    // The filter's own mesh becomes its part below the plane through `localPoint` with
    // `planeNormal`; the cut face gets an empty texture region. A plane that misses the mesh changes
    // nothing.
    void Slice(const Engine::Vector3& localPoint, const Engine::Vector3& planeNormal);
    // TrySlice((0, 0, 0), up).
    void Test() { TrySlice(Engine::Vector3::Zero(), Engine::Vector3::Up()); }

    Engine::Ref<Engine::MeshFilter> meshFilter;
};

}  // namespace Tools::Meshes
