// Navigation figure: a path query across a 200 m island mesh.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/TerrainCollider.h"

using namespace Engine;

namespace {

// Times path queries between opposite corners of a height-field island dotted with 60 box
// obstacles. Terrain and obstacles each carry a NavMeshSource, and one point sample ahead of the
// loop gets the mesh built, so iterations pay for queries alone. One path object is reused
// throughout; the counters read its last result, while success is accumulated over every query.
void BM_PathAcrossIsland(benchmark::State& state) {
    Runtime rt;
    auto* island = SceneObject::Create("island");
    island->GetTransform().SetPosition({-100, 0, -100});
    const int n = 101;
    std::vector<float> h(static_cast<size_t>(n) * n);
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) h[static_cast<size_t>(z) * n + x] = 0.6f * std::sin(x * 0.3f) * std::cos(z * 0.25f);
    island->AddComponent<TerrainCollider>()->SetHeights(n, n, std::move(h), 200.0f, 200.0f);
    island->AddComponent<NavMeshSource>();
    // rocks and houses in the way
    for (int i = 0; i < 60; ++i) {
        auto* rock = SceneObject::Create("rock");
        // Both multipliers share no factor with 160, so the 60 spots differ, and they repeat on
        // every run. For i = 5, 185 % 160 = 25 gives x = -55 and 265 % 160 = 105 gives z = 25.
        float x = -80.0f + static_cast<float>((i * 37) % 160), z = -80.0f + static_cast<float>((i * 53) % 160);
        rock->GetTransform().SetPosition({x, 1.5f, z});
        rock->AddComponent<BoxCollider>()->SetSize({4, 3, 6});
        rock->AddComponent<NavMeshSource>()->SetArea(NavMesh::NotWalkableArea);
    }
    NavMeshHit hit;
    NavMesh::SamplePosition({0, 0, 0}, hit, 5, NavMesh::AllAreas);  // builds the mesh
    NavMeshPath path;
    bool ok = true;
    for (auto _ : state) {
        ok &= NavMesh::CalculatePath({-95, 0, -95}, {95, 0, 95}, NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(path);
    }
    state.counters["corners"] = static_cast<double>(path.Corners().size());
    // The conditional binds last: this is 1 only if the final path is complete and no query
    // returned false.
    state.counters["complete"] = path.Status() == NavMeshPathStatus::PathComplete && ok ? 1 : 0;
}
BENCHMARK(BM_PathAcrossIsland)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
