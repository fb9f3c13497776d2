#pragma once
// Mesh data (vertices, colours, triangles, uv sets, normals, tangents) and the component that holds a mesh.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Color> colors;
    std::vector<int> triangles;
    std::vector<Vector2> uv, uv2, uv3;
    bool dynamic = false;
    bool readable = true;
    int uploads = 0;

    void MarkDynamic() { dynamic = true; }
    // Records an upload; markNoLongerReadable drops readability.
    void UploadMeshData(bool markNoLongerReadable) {
        ++uploads;
        if (markNoLongerReadable) readable = false;
    }
    void Clear() {
        vertices.clear();
        normals.clear();
        tangents.clear();
        colors.clear();
        triangles.clear();
        uv.clear();
        uv2.clear();
        uv3.clear();
    }
};
using MeshPtr = std::shared_ptr<Mesh>;

class MeshFilter : public Component {
public:
    MeshPtr SharedMesh() const { return shared_; }
    void SetSharedMesh(MeshPtr m) {
        shared_ = std::move(m);
        own_ = false;
    }
    // The filter's own copy, made from the shared mesh on first use.
    MeshPtr GetMesh() {
        if (!own_) {
            shared_ = shared_ ? std::make_shared<Mesh>(*shared_) : std::make_shared<Mesh>();
            own_ = true;
        }
        return shared_;
    }
    void SetMesh(MeshPtr m) {
        shared_ = std::move(m);
        own_ = true;
    }

private:
    MeshPtr shared_;
    bool own_ = false;
};

}  // namespace Engine
