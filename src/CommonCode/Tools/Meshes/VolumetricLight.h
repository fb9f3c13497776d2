#pragma once
// A translucent cone that follows a spot light's angle and range: the tip at the light, `Corners`
// points on the rim at the range (every 360 / Corners whole degrees), turned by `Space` from the
// local up axis onto the light's axis. The cone's colour is the light's, fading from
// alpha x OpasityFactor at the tip to 0 at the rim.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"

namespace Tools::Meshes {

class VolumetricLight : public Engine::Component {
public:
    // Editor reset: the light of its own object, switched to a spot light, and its own mesh filter.
    void Reset();
    // After each editor change: the filter's mesh becomes the baked cone. A failed bake is logged and
    // the filter keeps its mesh.
    void OnValidate();
    // Builds the cone into `Mesh()` and returns it. Raises Corners to at least 2 (kept). Throws
    // std::logic_error "Only Spots Lights" when `Light` is missing or not a spot light.
    Engine::MeshPtr BakeMesh();

    // The cone mesh, made on first use and marked for frequent updates.
    Engine::MeshPtr Mesh();
    void SetMesh(Engine::MeshPtr mesh) { _mesh = std::move(mesh); }

    Engine::Ref<Engine::Light> Light;
    Engine::Ref<Engine::MeshFilter> MeshFilter;
    int Corners = 0;
    Engine::Vector3 Space{90, 0, 0};
    float OpasityFactor = 0.0f;

private:
    Engine::MeshPtr _mesh;
};

}  // namespace Tools::Meshes
