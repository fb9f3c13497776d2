// Creatures in the running game: 30 more creatures (10 rabbits, 10 crabs, two wolf packs of five) beside
// the player, and the creature systems' frame over them. BM_CreatureSystems runs the behaviour trees
// (AISystem.Run) and the move system (AIMoveSystem.Run) once per iteration and reports the allocations
// per run once every tree has run (the target is none). BM_CreatureFrame is the whole frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "CreatureSceneContent.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/ECS/Systems/AIMoveSystem.h"
#include "Game/Core/ECS/Systems/AISystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "support/CountingAllocator.h"
#include "support/GameSession.h"

using Bench::g_allocations;

namespace {

using Game::Core::Development::Systems::AIMoveSystem;
using Game::Core::Development::Systems::AISystem;

constexpr std::int32_t kFirstId = 807001;

// The 30 creatures around `centre`, each with its own id, the wolves in two packs of five led by
// their first (the packs' ids after the creatures').
void PlaceCreatures(const Engine::Vector3& centre) {
    using Content::Scenes::CreatureSceneContent;
    Engine::Runtime::Batch batch(Engine::Runtime::Current());
    std::int32_t id = kFirstId;
    auto place = [&](const char* kind, const Engine::Vector3& at) {
        return CreatureSceneContent::PlaceCreature(kind, id++, centre + at);
    };
    for (int i = 0; i < 10; ++i) place("Rabbit", {-20.0f + 4.0f * i, 0.0f, 15.0f});
    for (int i = 0; i < 10; ++i) place("Crab", {-20.0f + 4.0f * i, 0.0f, -15.0f});
    for (int pack = 0; pack < 2; ++pack) {
        const float x = pack ? 15.0f : -15.0f;
        std::vector<Engine::SceneObject*> wolves;
        for (int i = 0; i < 5; ++i) wolves.push_back(place("Wolf", {x + i, 0.0f, 2.0f * i}));
        CreatureSceneContent::PlacePack("BenchPack" + std::to_string(pack), kFirstId + 30 + pack,
                                        centre + Engine::Vector3(x, 0.0f, 0.0f), wolves);
    }
}

bool Start(Bench::GameSession& session, benchmark::State& state) {
    if (!session.Ready()) {
        state.SkipWithError(("the game did not reach the player: " + session.Problem()).c_str());
        return false;
    }
    auto* player = Game::Player::PlayerObject::Instance();
    PlaceCreatures(player ? player->GetTransform().Position() : Engine::Vector3{});
    for (int i = 0; i < 120; ++i) session.Runtime().Step(Bench::GameSession::FrameDelta);  // every tree runs
    return true;
}

void BM_CreatureSystems(benchmark::State& state) {
    Bench::GameSession session("creatures", 7);
    if (!Start(session, state)) return;
    Engine::Runtime& runtime = session.Runtime();
    auto* ai = runtime.FindObjectOfType<AISystem>();
    auto* moves = runtime.FindObjectOfType<AIMoveSystem>();
    if (!ai || !moves) {
        state.SkipWithError("the game scene has no creature systems");
        return;
    }
    ai->Run();
    moves->Run();
    const long long before = g_allocations.load();
    long long runs = 0;
    for (auto _ : state) {
        ai->Run();
        moves->Run();
        ++runs;
    }
    // Read before the counters' own map takes its entries.
    const long long allocations = g_allocations.load() - before;
    state.counters["creatures"] = static_cast<double>(ai->Behaviours().size());
    state.counters["allocations_per_run"] = runs ? static_cast<double>(allocations) / runs : 0.0;
}
// One session a benchmark: a fixed count runs the body once.
BENCHMARK(BM_CreatureSystems)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_CreatureFrame(benchmark::State& state) {
    Bench::GameSession session("creature-frame", 7);
    if (!Start(session, state)) return;
    Engine::Runtime& runtime = session.Runtime();
    for (auto _ : state) runtime.Step(Bench::GameSession::FrameDelta);
    if (auto* ai = runtime.FindObjectOfType<AISystem>())
        state.counters["creatures"] = static_cast<double>(ai->Behaviours().size());
    state.counters["errors"] = session.errorCount;
}
BENCHMARK(BM_CreatureFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
