/*
 * Multiplies or divides two texture-coordinate sets in place on the filter's shared mesh, so other
 * users of that mesh see the change as well. No state records whether the sets are scaled: two
 * rewrites need two reverts.
 */
#include "CommonCode/Tools/Meshes/VertexTools.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Meshes {

ENGINE_TYPE(VertexTools, "Tools.Meshes.VertexTools");

Engine::MeshPtr VertexTools::SharedMesh() {
    if (!_filter) _filter = GetComponent<Engine::MeshFilter>();
    Engine::MeshPtr mesh = _filter ? _filter->SharedMesh() : nullptr;
    if (!mesh) Engine::Debug::LogWarning("[VertexTools] No mesh on \"" + Owner()->Name() + "\"", this);
    return mesh;
}

void VertexTools::RewriteUV() {
    Engine::MeshPtr mesh = SharedMesh();
    if (!mesh) return;
    mesh->MarkDynamic();
    // The scaling runs on copies, which then replace the mesh's sets whole.
    std::vector<Engine::Vector2> second = mesh->uv2, third = mesh->uv3;
    for (Engine::Vector2& uv : second) {
        uv = uv * UV;
        Engine::Debug::Log(uv.ToString(), this);
    }
    for (Engine::Vector2& uv : third) uv = uv * UV;
    mesh->uv2 = std::move(second);
    mesh->uv3 = std::move(third);
    mesh->UploadMeshData(false);
}

void VertexTools::RevertUV() {
    Engine::MeshPtr mesh = SharedMesh();
    if (!mesh) return;
    // Undoes a rewrite only while `UV` is nonzero and unchanged since: 0.5 x 100 = 50, and 50 /
    // 100 = 0.5.
    for (Engine::Vector2& uv : mesh->uv2) uv = uv / UV;
    for (Engine::Vector2& uv : mesh->uv3) uv = uv / UV;
    mesh->UploadMeshData(false);
}

}  // namespace Tools::Meshes
