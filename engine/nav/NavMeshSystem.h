#pragma once
// The navigation meshes of one runtime: one Recast-built, Detour-queried mesh per scene, made from that
// scene's NavMeshSource components. Meshes are (re)built lazily before the next query or agent pass after
// a source of the scene changed. Created on first use; dropped at runtime teardown.
//
// Scene unloads: the scene manager calls NavMesh::UnloadScene(scene) (or DropScene(handle)) when it
// unloads a scene. Even without that call the mesh goes away, since destroying the scene's sources marks
// it for a rebuild that finds nothing.
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"

namespace Engine {

class NavMeshSource;
class NavMeshAgent;

class NavMeshSystem {
public:
    struct BuildSettings {
        float agentRadius = 0.5f;
        float agentHeight = 2.0f;
        float maxClimb = 0.4f;
        float maxSlope = 45.0f;  // degrees
        float cellSize = 0.25f;
        float cellHeight = 0.2f;
        // A scene wider than this many cells of cellSize (on x or z) is built with cells just large
        // enough to fit, so a wide source (a sea) costs a bounded grid.
        int maxGridCells = 1024;
    };

    static NavMeshSystem& Get();
    static NavMeshSystem* Find();

    NavMeshSystem();
    ~NavMeshSystem();
    NavMeshSystem(const NavMeshSystem&) = delete;
    NavMeshSystem& operator=(const NavMeshSystem&) = delete;

    BuildSettings& Settings() { return settings_; }
    void Register(NavMeshSource* s);
    void Unregister(NavMeshSource* s);
    void MarkDirty(int sceneHandle);
    void DropScene(int sceneHandle);
    bool HasMesh(int sceneHandle);
    // Builds the meshes of every scene marked dirty.
    void EnsureBuilt();
    // Bumped whenever any mesh is built or dropped (agents re-place themselves).
    std::uint64_t Generation() const { return generation_; }

    // Query back-ends.
    struct Location {
        int scene = 0;
        std::uint64_t ref = 0;
    };
    bool FindNearest(const Vector3& p, const Vector3& halfExtents, int areaMask, Location& loc, Vector3& out,
                     int* area = nullptr);
    bool MoveAlong(Location& loc, const Vector3& from, const Vector3& to, int areaMask, Vector3& out);
    NavMeshPathStatus PathCorners(const Location& start, const Vector3& from, const Vector3& to, int areaMask,
                                  std::vector<Vector3>& corners);
    bool Raycast(const Location& start, const Vector3& from, const Vector3& to, int areaMask, NavMeshHit& hit);

    void Register(NavMeshAgent* a);
    void Unregister(NavMeshAgent* a);
    void UpdateAgents(float dt);

    struct Impl;

private:
    void Build(int sceneHandle);

    std::unique_ptr<Impl> impl_;
    BuildSettings settings_;
    std::vector<NavMeshSource*> sources_;
    std::vector<NavMeshAgent*> agents_;
    std::set<int> dirty_;
    std::uint64_t generation_ = 1;
};

}  // namespace Engine
