#pragma once
// Cuts a mesh by a plane into the part on the side its normal points to (upper) and the part behind
// it (lower). Triangles that cross the plane are split, their normals, colours and texture
// coordinates interpolated along the cut edges. Each part is closed where the cut opened it: a cut
// face per loop of cut edges, fanned from the loop's centre (exact for convex sections), wound like
// the mesh around it, with the plane's normal facing out of the part and texture coordinates that
// fill `crossRegion` (the section's extent mapped onto the region, in 0..1 texture units).
//
// A plane that misses the mesh (no vertex strictly on both sides), or a mesh with a triangle index
// out of range, gives none and changes nothing.
#include <optional>

#include "engine/math/Plane.h"
#include "engine/math/Rect.h"
#include "engine/render/Mesh.h"

namespace Engine {

struct MeshCutResult {
    MeshPtr upper;
    MeshPtr lower;
};

class MeshCut {
public:
    // Vertices closer to the plane than this count as on it.
    static constexpr float OnPlane = 1e-6f;

    static std::optional<MeshCutResult> Cut(const Mesh& mesh, const Plane& plane, const Rect& crossRegion);
};

}  // namespace Engine
