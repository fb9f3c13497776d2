#pragma once
// Navigation queries over the meshes of every loaded scene (see NavMeshSystem for how meshes are built).
//
// Areas: a walkable surface carries an area index 0..15; its mask bit is 1 << index. Index 0 is the
// plain walkable area (mask 1), 1 marks geometry that blocks but is never walked on, 2 is free for jumps,
// and the game names the rest (its boating area is index 3, mask 8). Masks are 32-bit; -1 is every area.
#include <limits>
#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {

class Scene;

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

struct NavMeshHit {
    Vector3 position;
    Vector3 normal;
    float distance = std::numeric_limits<float>::infinity();
    int mask = 0;  // area bit of the polygon found
    bool hit = false;
};

class NavMeshPath {
public:
    const std::vector<Vector3>& Corners() const { return corners_; }
    NavMeshPathStatus Status() const { return status_; }
    void ClearCorners() {
        corners_.clear();
        status_ = NavMeshPathStatus::PathInvalid;
    }

private:
    friend class NavMesh;
    friend class NavMeshAgent;
    std::vector<Vector3> corners_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static constexpr int WalkableArea = 0;
    static constexpr int NotWalkableArea = 1;
    static constexpr int JumpArea = 2;
    static constexpr int MaxAreas = 16;

    // The nearest mesh point within maxDistance of `sourcePosition` on an area in `areaMask`.
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
    // Corners from the mesh point under `source` to the one under `target`. Partial when the target
    // cannot be reached (the path ends at the nearest reachable point); invalid when either end is off
    // the mesh. Returns false only for an invalid path.
    static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
    // Walks the mesh surface from source towards target. True when blocked before the target (hit holds
    // the blocking point and edge normal); false when the target was reached (hit.position = target).
    static bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask);

    // Drops the meshes built for a scene; call it when the scene unloads. The scene's sources are
    // forgotten too, so the mesh stays gone even before their objects are destroyed.
    static void UnloadScene(const Scene* scene);
    // Rebuilds the scene's mesh before the next query (sources added or removed do this themselves).
    static void MarkDirty(const Scene* scene);
    static bool HasMesh(const Scene* scene);
};

}  // namespace Engine
