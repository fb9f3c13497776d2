/*
 * Bakes a light cone as a triangle fan with vertex colours. OnValidate drives it in the editor:
 * BakeMesh reads the light, builds the arrays locally and moves them into the one mesh that Mesh()
 * keeps, which then goes to the filter.
 */
#include "CommonCode/Tools/Meshes/VolumetricLight.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "CommonCode/Tools/Drawing/Circle.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Meshes {

ENGINE_TYPE(VolumetricLight, "Tools.Meshes.VolumetricLight");

void VolumetricLight::Reset() {
    Light = GetComponent<Engine::Light>();
    // BakeMesh refuses other light types, so the switch lets the next bake pass.
    if (Light) Light->type = Engine::LightType::Spot;
    MeshFilter = GetComponent<Engine::MeshFilter>();
}

void VolumetricLight::OnValidate() {
    try {
        Engine::MeshPtr cone = BakeMesh();
        if (Engine::MeshFilter* filter = MeshFilter.Get()) filter->SetMesh(cone);
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e, this);
    }
}

Engine::MeshPtr VolumetricLight::Mesh() {
    if (!_mesh) {
        _mesh = std::make_shared<Engine::Mesh>();
        _mesh->MarkDynamic();
    }
    return _mesh;
}

Engine::MeshPtr VolumetricLight::BakeMesh() {
    const Engine::Light* light = Light.Get();
    if (!light || light->type != Engine::LightType::Spot) throw std::logic_error("Only Spots Lights");
    Corners = std::max(Corners, 2);
    const float range = light->range;
    // Half the spot angle, in radians, gives the rim radius: 90 degrees at range 10 is tan(45) x
    // 10 = 10.
    const float radius = std::tan(light->spotAngle / 2.0f * 0.017453292f) * range;
    // Whole-number division: 8 corners give 45 degrees, while 7 give 51 and leave a last gap of
    // 54.
    const int step = 360 / Corners;
    const Engine::Quaternion turn = Engine::Quaternion::Euler(Space);

    // Index 0 is the tip and the rim takes 1 to Corners; each vertex needs a colour at the same
    // index.
    std::vector<Engine::Vector3> vertices{Engine::Vector3::Zero()};
    const Engine::Color c = light->color;
    std::vector<Engine::Color> colors{Engine::Color(c.r, c.g, c.b, c.a * OpasityFactor)};
    std::vector<int> triangles;
    for (int k = 1; k <= Corners; ++k) {
        vertices.push_back(turn *
                           Drawing::Circle::CalculatePossition(static_cast<float>(step * (k - 1)), radius, range));
        colors.emplace_back(c.r, c.g, c.b, 0.0f);
        if (k < Corners) triangles.insert(triangles.end(), {0, k, k + 1});
    }
    // Closes the fan from the last rim point to the first: with 4 corners, (0, 4, 1) follows (0,
    // 3, 4).
    triangles.insert(triangles.end(), {0, Corners, 1});

    Engine::MeshPtr mesh = Mesh();
    mesh->vertices = std::move(vertices);
    mesh->colors = std::move(colors);
    mesh->triangles = std::move(triangles);
    mesh->UploadMeshData(false);
    return mesh;
}

}  // namespace Tools::Meshes
