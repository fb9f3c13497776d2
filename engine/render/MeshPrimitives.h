#pragma once
// Ready-made meshes for scenes and tests.
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace Engine {

class MeshPrimitives {
public:
    // A box centred on the origin: four vertices per face with the face's normal and texture
    // coordinates 0..1, two triangles per face whose Cross(b - a, c - a) points out of the box.
    static MeshPtr Cube(const Vector3& size = Vector3::One());
};

}  // namespace Engine
