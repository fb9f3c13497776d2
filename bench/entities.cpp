// The entity layer's hot paths.
// - The runner: 1,000 entities, 10 systems, each Run walking a collection of one data component per
//   entity and touching it (target: at most 10 ns per entity per system, 100 us a frame).
// - Creating an entity with 5 data components, announced to 10 systems and 4 collections (target: at
//   most 20 us).
// - GameEntity::Get<M> over 12 listed modules (target: at most 30 ns).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "CommonCode/Patterns/ECS/AbstractComponent.h"
#include "CommonCode/Patterns/ECS/ComponentCollection.h"
#include "CommonCode/Patterns/ECS/EntityManager.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"

using namespace Patterns::ECS;

namespace {

// Each N is a separate type with the same content, so the benchmarks can have as many component
// kinds as they need without writing them out.
template <int N>
struct Data : AbstractComponent {
    int value = 0;
};
using Counter = Data<0>;

// The increment writes to every component it visits, so the walk has to reach each component's
// memory and not just the collection's own list.
struct WalkingSystem : AbstractSystem {
    ComponentCollection<Counter> counters;
    void Run() override {
        for (Counter* c : counters) ++c->value;
    }
};

// Told of every entity; every other one keeps a collection of its own kind.
struct ListeningSystem : AbstractSystem {
    int seen = 0;
    void OnEntityCreate(GameEntity*) override { ++seen; }
};
// Inherits the counting handler, so such a system does the work of a plain listener as well as
// keeping its collection.
template <int N>
struct CollectingSystem : ListeningSystem {
    ComponentCollection<Data<N>> collection;
};

// Wires a registry and a runner by hand on one object; the systems are listed in the order given.
// It builds in the current runtime, so the caller needs a live Engine::Runtime and systems already
// added to an object.
SystemsManager* MakeRunner(std::vector<AbstractSystem*> systems) {
    Engine::Runtime::Batch batch(Engine::Runtime::Current());
    auto* holder = Engine::SceneObject::Create("Systems");
    auto* registry = holder->AddComponent<EntityManager>();
    auto* runner = holder->AddComponent<SystemsManager>();
    runner->_entityManager = registry;
    for (auto* s : systems) runner->_systems.emplace_back(s);
    return runner;
}

void BM_RunnerThousandEntitiesTenSystems(benchmark::State& state) {
    Engine::Runtime rt;
    std::vector<AbstractSystem*> systems;
    auto* holder = Engine::SceneObject::Create("Holder");
    // Ten instances of one type, each with a collection of its own, so every counter is visited
    // ten times per run.
    for (int i = 0; i < 10; ++i) systems.push_back(holder->AddComponent<WalkingSystem>());
    SystemsManager* runner = MakeRunner(systems);
    for (int i = 0; i < 1000; ++i) {
        // One batch per entity puts the GameEntity and its Counter in the same batch.
        Engine::Runtime::Batch batch(rt);
        auto* o = Engine::SceneObject::Create("Tree");
        o->AddComponent<GameEntity>();
        o->AddComponent<Counter>();
    }
    // The runner is called directly instead of stepping the runtime, which keeps the rest of a
    // frame out of the figure.
    for (auto _ : state) runner->UpdateSystems();
    // 10000 is 1,000 entities times 10 systems. Rate and invert together give seconds per visit: a
    // run of 100 us comes out as 1e-8 s, which is 10 ns.
    state.counters["ns_per_entity_per_system"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 10000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RunnerThousandEntitiesTenSystems)->Unit(benchmark::kMicrosecond);

void BM_CreateEntityFiveComponentsTenSystemsFourCollections(benchmark::State& state) {
    Engine::Runtime rt;
    auto* holder = Engine::SceneObject::Create("Holder");
    std::vector<AbstractSystem*> systems{
        holder->AddComponent<CollectingSystem<1>>(), holder->AddComponent<CollectingSystem<2>>(),
        holder->AddComponent<CollectingSystem<3>>(), holder->AddComponent<CollectingSystem<4>>()};
    // Six plain listeners and the four collecting systems above make the ten that hear of each
    // entity.
    for (int i = 0; i < 6; ++i) systems.push_back(holder->AddComponent<ListeningSystem>());
    MakeRunner(systems);
    std::vector<Engine::SceneObject*> made;
    for (auto _ : state) {
        {
            // The batch closes inside the timed part, so whatever its end sets off counts towards
            // creating the entity.
            Engine::Runtime::Batch batch(rt);
            auto* o = Engine::SceneObject::Create("Tree");
            o->AddComponent<GameEntity>();
            o->AddComponent<Data<1>>();
            o->AddComponent<Data<2>>();
            o->AddComponent<Data<3>>();
            o->AddComponent<Data<4>>();
            // None of the four collections is for this kind, so one of the five components belongs
            // to no collection.
            o->AddComponent<Data<5>>();
            made.push_back(o);
        }
        // Clearing every 256 entities, with the timer paused, keeps the population bounded.
        // Otherwise the collections would grow with the iteration count and later creations would
        // be measured against a larger world.
        if (made.size() == 256) {
            state.PauseTiming();
            for (auto* o : made) rt.DestroyImmediate(o);
            made.clear();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_CreateEntityFiveComponentsTenSystemsFourCollections)->Unit(benchmark::kMicrosecond);

// Position chooses which component is looked up: 1 was the first added, 11 the last, and 12 is not
// on the entity at all, so that lookup has to fail.
template <int Position>
void BM_GetOverTwelveModules(benchmark::State& state) {
    Engine::Runtime rt;
    auto* entity = Engine::SceneObject::Create("Tree")->AddComponent<GameEntity>();
    entity->CreateAndAdd<Data<1>>();
    entity->CreateAndAdd<Data<2>>();
    entity->CreateAndAdd<Data<3>>();
    entity->CreateAndAdd<Data<4>>();
    entity->CreateAndAdd<Data<5>>();
    entity->CreateAndAdd<Data<6>>();
    entity->CreateAndAdd<Data<7>>();
    entity->CreateAndAdd<Data<8>>();
    entity->CreateAndAdd<Data<9>>();
    entity->CreateAndAdd<Data<10>>();
    entity->CreateAndAdd<Data<11>>();  // with the entity itself: 12 listed modules
    // DoNotOptimize uses the result, so the compiler cannot drop the lookup.
    for (auto _ : state) benchmark::DoNotOptimize(entity->Get<Data<Position>>());
}
BENCHMARK(BM_GetOverTwelveModules<1>)->Name("BM_GetOverTwelveModules/first");
BENCHMARK(BM_GetOverTwelveModules<11>)->Name("BM_GetOverTwelveModules/last");
BENCHMARK(BM_GetOverTwelveModules<12>)->Name("BM_GetOverTwelveModules/absent");

}  // namespace

int main(int argc, char** argv) {
    // Set before any benchmark runs, so that log output below Error does not add to the timings.
    Engine::Debug::SetFilter(Engine::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
