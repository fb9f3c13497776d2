// Physics figures: ray casts over a height field with 2,000 boxes, and one step of 300 moving bodies.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

using namespace Engine;

namespace {

// Times ray casts against a fixed scene of terrain and turned boxes, and separately a 0.02 s world
// step over 300 bodies. Both scenes draw their random values from this small generator, which
// starts from the same state in each benchmark, so the layouts repeat between runs. The ray
// benchmark never steps the world and syncs the transforms by hand; the body benchmark renews the
// velocities at intervals.
struct Lcg {
    std::uint32_t s = 12345;
    float Next() {  // [0, 1)
        // Unsigned arithmetic wraps modulo 2^32, which the generator relies on.
        s = s * 1664525u + 1013904223u;
        // Keeps the upper 24 bits, which a float holds exactly. The largest result is 16777215 /
        // 16777216, so 1 is never returned.
        return static_cast<float>(s >> 8) / 16777216.0f;
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
};

// Centres a square field on the origin. With 257 samples over 200 m there are 256 gaps of about
// 0.78 m.
void Terrain(float size, int samples) {
    auto* o = SceneObject::Create("terrain");
    o->GetTransform().SetPosition({-size / 2, 0, -size / 2});
    std::vector<float> h(static_cast<size_t>(samples) * samples);
    for (int z = 0; z < samples; ++z)
        for (int x = 0; x < samples; ++x)
            h[static_cast<size_t>(z) * samples + x] = 2.0f * std::sin(x * 0.15f) * std::cos(z * 0.11f);
    o->AddComponent<TerrainCollider>()->SetHeights(samples, samples, std::move(h), size, size);
}

void BM_RaycastTerrainAndBoxes(benchmark::State& state) {
    Runtime rt;
    Terrain(200.0f, 257);
    Lcg rng;
    for (int i = 0; i < 2000; ++i) {
        auto* o = SceneObject::Create("box");
        // Braced lists evaluate left to right, so the draws keep their order; adding or moving one
        // changes every later box and ray.
        o->GetTransform().SetPosition({rng.Range(-95, 95), rng.Range(0, 4), rng.Range(-95, 95)});
        o->GetTransform().SetEulerAngles({0, rng.Range(0, 360), 0});
        o->AddComponent<BoxCollider>()->SetSize({rng.Range(0.5f, 3), rng.Range(0.5f, 3), rng.Range(0.5f, 3)});
    }
    std::vector<std::pair<Vector3, Vector3>> rays;
    for (int i = 0; i < 1024; ++i) {
        Vector3 o{rng.Range(-90, 90), rng.Range(1, 30), rng.Range(-90, 90)};
        Vector3 d{rng.Range(-1, 1), rng.Range(-1, 0.2f), rng.Range(-1, 1)};
        rays.emplace_back(o, d);
    }
    Physics::SyncTransforms();
    size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        // The mask replaces a modulo and works because the ray count is a power of two: index 1024
        // wraps to 0.
        auto& r = rays[i++ & 1023];
        RaycastHit hit;
        hits += Physics::Raycast(r.first, r.second, hit, 100.0f) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_ratio"] =
        benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RaycastTerrainAndBoxes)->Unit(benchmark::kMicrosecond);

void BM_Step300Bodies(benchmark::State& state) {
    Runtime rt;
    auto* ground = SceneObject::Create("ground");
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
    Lcg rng;
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 300; ++i) {
        auto* o = SceneObject::Create("body");
        // Fifteen layers of 20 columns: i = 45 lands at x = 5 * 2 - 20 = -10 and y = 1 + 2 * 1.5 =
        // 4.
        o->GetTransform().SetPosition(
            {static_cast<float>(i % 20) * 2.0f - 20, 1.0f + static_cast<float>(i / 20) * 1.5f, rng.Range(-20, 20)});
        if (i % 2)
            o->AddComponent<BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
        else
            o->AddComponent<SphereCollider>()->SetRadius(0.4f);
        bodies.push_back(o->AddComponent<Rigidbody>());
    }
    auto& world = PhysicsWorld::Get();
    int n = 0;
    for (auto _ : state) {
        // The post-increment makes the first step start with fresh velocities, then every 50th, or
        // once per simulated second. This reset is inside the timed loop.
        if (n++ % 50 == 0)  // keep everything moving
            for (auto* b : bodies) b->SetVelocity({rng.Range(-3, 3), rng.Range(0, 4), rng.Range(-3, 3)});
        world.Step(0.02f);
    }
}
BENCHMARK(BM_Step300Bodies)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
