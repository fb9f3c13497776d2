/*
 * Replaces the filter's mesh with the lower half of a plane cut. Each cut starts from the previous
 * result, so successive cuts add up and the removed part is not kept here.
 */
#include "CommonCode/Tools/Meshes/MeshSlicer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Plane.h"
#include "engine/render/MeshCut.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Meshes {

ENGINE_TYPE(MeshSlicer, "Tools.Meshes.MeshSlicer");

void MeshSlicer::TrySlice(const Engine::Vector3& point, const Engine::Vector3& normal) {
    // Only the point is converted; Slice uses the normal in local space, so on a turned object the
    // caller's normal must already be a local direction.
    Slice(GetTransform().InverseTransformPoint(point), normal);
}

void MeshSlicer::Slice(const Engine::Vector3& localPoint, const Engine::Vector3& planeNormal) {
    Engine::MeshFilter* filter = meshFilter.Get();
    if (!filter) {
        Engine::Debug::LogWarning("[MeshSlicer] No mesh filter on \"" + Owner()->Name() + "\"", this);
        return;
    }
    auto parts = Engine::MeshCut::Cut(*filter->GetMesh(), Engine::Plane(planeNormal, localPoint), Engine::Rect());
    if (parts) filter->SetMesh(parts->lower);
}

}  // namespace Tools::Meshes
