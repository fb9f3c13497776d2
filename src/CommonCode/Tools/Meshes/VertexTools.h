#pragma once
// Scales the second and third texture-coordinate sets of its mesh up by `UV` and back down.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

namespace Tools::Meshes {

class VertexTools : public Engine::Component {
public:
    // Marks the filter's shared mesh for frequent updates, multiplies every entry of both sets by
    // `UV` (logging each new entry of the second set), writes them back and uploads the mesh (it
    // stays readable).
    void RewriteUV();
    // Divides both sets by `UV`, writes them back and uploads the mesh.
    void RevertUV();

    Engine::Ref<Engine::MeshFilter> _filter;
    float UV = 100.0f;

private:
    // The filter's shared mesh (the filter of its own object, found on first use); null with a
    // warning when there is none.
    Engine::MeshPtr SharedMesh();
};

}  // namespace Tools::Meshes
