// The object pool, a trigger condition and the dissolve effector.
// - Spawn then Despawn of a reused copy with 100 pools registered, the template's pool registered last
//   (target: at most 3 us for the pair).
// - TriggerEnterCondition handling one contact with two code subscribers (target: at most 300 ns).
// - DissolveEffector::SetDissolve on an object with 6 material copies (target: at most 1 us).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "CommonCode/Portable/GameConditions/TriggerEnterCondition.h"
#include "Game/Environment/Effector/DissolveEffector.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace {

// Times three small gameplay operations, each in a runtime of its own: a pool round trip, a
// trigger contact and a dissolve update. Objects, subscribers and materials are all prepared ahead
// of the loops, so iterations work on things that already exist. The operations are called
// directly, and no frame or physics step runs in between.
void BM_SpawnDespawnWithHundredPools(benchmark::State& state) {
    Engine::Runtime rt;
    auto* pool = Patterns::Pool::SmartPool::Instance();
    Engine::SceneObject* last = nullptr;
    for (int i = 0; i < 100; ++i) {
        last = Engine::SceneObject::Create("Template " + std::to_string(i));
        // The round trip registers a pool for this template and leaves one copy in it, so the
        // timed loop can reuse a copy instead of creating one.
        pool->Despawn(pool->Spawn(last));
    }
    for (auto _ : state) {
        // Here last is Template 99. Returning the copy in the same iteration keeps the pool in the
        // same state for the next one.
        Engine::SceneObject* copy = pool->Spawn(last);
        pool->Despawn(copy);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_SpawnDespawnWithHundredPools)->Unit(benchmark::kMicrosecond);

void BM_TriggerEnterTwoSubscribers(benchmark::State& state) {
    using namespace Patterns::Portable::GameConditions;
    Engine::Runtime rt;
    Engine::SceneObject* blade = Engine::SceneObject::Create("Blade");
    blade->AddComponent<Engine::BoxCollider>();
    auto* condition = blade->AddComponent<TriggerEnterCondition>();
    // Reset comes before the mask and tag, so it can't overwrite them.
    condition->Reset();
    // Bit 9 stands for the wolf's layer 9, so the mask is 512; the wolf's tag matches too, which
    // lets the contact pass both filters.
    condition->Mask = 1 << 9;
    condition->Tag = "Enemy";
    int calls = 0, hits = 0;
    condition->OnCall().Add(blade, [&calls](ConditionPayload) { ++calls; });
    condition->OnHitTransform().Add(blade, [&hits](Engine::Transform*) { ++hits; });
    Engine::SceneObject* wolf = Engine::SceneObject::Create("Wolf");
    wolf->SetLayer(9);
    wolf->SetTag("Enemy");
    auto* other = wolf->AddComponent<Engine::BoxCollider>();
    for (auto _ : state) condition->OnTriggerEnter(*other);
    // Using the sum keeps the subscribers' counting from being optimised away.
    benchmark::DoNotOptimize(calls + hits);
}
// No unit is set, so the library prints nanoseconds, the scale of the target.
BENCHMARK(BM_TriggerEnterTwoSubscribers);

void BM_SetDissolveSixCopies(benchmark::State& state) {
    Engine::Runtime rt;
    Engine::SceneObject* rock = Engine::SceneObject::Create("Rock");
    std::vector<Engine::MaterialPtr> materials;
    for (int i = 0; i < 6; ++i)
        materials.push_back(
            std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"), "Stone " + std::to_string(i)));
    rock->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(materials);
    auto* effector = rock->AddComponent<Game::Environment::Effector::DissolveEffector>();
    effector->Reset();
    // Runs after the renderer has its six materials, and outside the timed loop.
    effector->Initialize();
    float value = 0.0f;
    for (auto _ : state) {
        effector->SetDissolve(value);
        // The value climbs by 0.001 and returns to 0 once it has passed 1, so no call repeats the
        // value of the call before it.
        value = value > 1.0f ? 0.0f : value + 0.001f;
    }
}
BENCHMARK(BM_SetDissolveSixCopies);

}  // namespace

BENCHMARK_MAIN();
