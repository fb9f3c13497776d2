/*
 * Checks the arguments of navigation queries and forwards them to the current runtime's
 * NavMeshSystem. Each query resets its output first, so an early return never leaves an older
 * answer behind. Path and raycast queries first snap the source to the mesh, then continue from
 * the polygon found there.
 */
#include "engine/nav/NavMesh.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/log/Debug.h"
#include "engine/nav/NavMeshSystem.h"

namespace Engine {

namespace {
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = NavMeshHit();
    if (!Finite(source) || std::isnan(maxDistance)) {
        Debug::LogWarning("Navigation sample ignored: the position must be finite");
        return false;
    }
    // An infinite distance gets past the checks and is capped at one million below for the search
    // box.
    if (maxDistance < 0.0f) return false;
    float r = std::fmin(maxDistance, 1.0e6f);
    NavMeshSystem::Location loc;
    Vector3 p;
    int area = 0;
    if (!NavMeshSystem::Get().FindNearest(source, {r, r, r}, areaMask, loc, p, &area)) return false;
    float d = Vector3::Distance(source, p);
    // The search covers a box, whose corners lie farther away than maxDistance. With a limit of 1,
    // a point offset by (0.9, 0, 0.9) is in the box but about 1.27 away, and is refused here.
    if (d > maxDistance) return false;
    hit.position = p;
    hit.normal = Vector3::Up();
    hit.distance = d;
    // Turns the area index into its mask bit: area 3 gives 8.
    hit.mask = 1 << area;
    hit.hit = true;
    return true;
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
    path.ClearCorners();
    if (!Finite(source) || !Finite(target)) {
        Debug::LogWarning("Navigation path ignored: both ends must be finite");
        return false;
    }
    auto& sys = NavMeshSystem::Get();
    NavMeshSystem::Location loc;
    Vector3 start;
    // These are half sizes: the source may be up to 2 units off the mesh sideways and 4 up or
    // down. On failure the path keeps the invalid status set by ClearCorners.
    if (!sys.FindNearest(source, {2.0f, 4.0f, 2.0f}, areaMask, loc, start)) return false;
    path.status_ = sys.PathCorners(loc, start, target, areaMask, path.corners_);
    return path.status_ != NavMeshPathStatus::PathInvalid;
}

bool NavMesh::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask) {
    hit = NavMeshHit();
    if (!Finite(source) || !Finite(target)) {
        Debug::LogWarning("Navigation raycast ignored: both ends must be finite");
        return false;
    }
    auto& sys = NavMeshSystem::Get();
    NavMeshSystem::Location loc;
    Vector3 start;
    if (!sys.FindNearest(source, {2.0f, 4.0f, 2.0f}, areaMask, loc, start)) {
        // off the mesh: blocked at once
        hit.position = source;
        hit.distance = 0.0f;
        hit.hit = true;
        return true;
    }
    return sys.Raycast(loc, start, target, areaMask, hit);
}

void NavMesh::UnloadScene(const Scene* scene) {
    if (!scene) return;
    // Uses Find so that unloading a scene does not create a navigation system just to drop nothing
    // from it.
    if (auto* s = NavMeshSystem::Find()) s->DropScene(scene->Handle());
}

void NavMesh::MarkDirty(const Scene* scene) {
    if (scene) NavMeshSystem::Get().MarkDirty(scene->Handle());
}

bool NavMesh::HasMesh(const Scene* scene) {
    if (!scene) return false;
    auto* s = NavMeshSystem::Find();
    // Can trigger a pending rebuild, because the system brings its meshes up to date before
    // answering.
    return s && s->HasMesh(scene->Handle());
}

}  // namespace Engine
