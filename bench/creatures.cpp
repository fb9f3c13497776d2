// Creatures in the running game: 30 more creatures (10 rabbits, 10 crabs, two wolf packs of five) beside
// the player, and the creature systems' frame over them. BM_CreatureSystems runs the behaviour trees
// (AISystem.Run) and the move system (AIMoveSystem.Run) once per iteration and reports the allocations
// per run once every tree has run (the target is none). BM_CreatureFrame is the whole frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/ECS/Systems/AIMoveSystem.h"
#include "Game/Core/ECS/Systems/AISystem.h"
#include "Game/Creatures/SmartAI/Group/AIGroup.h"
#include "Game/Creatures/SmartAI/SmartAI.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/Templates.h"
#include "support/CountingAllocator.h"
#include "support/GameSession.h"

using Bench::g_allocations;

namespace {

using Game::Core::Development::Systems::AIMoveSystem;
using Game::Core::Development::Systems::AISystem;

// The 30 creatures around `centre`, the wolves in two packs of five led by their first.
void PlaceCreatures(const Engine::Vector3& centre) {
    auto& templates = Engine::Templates::Current();
    auto place = [&](const char* kind, const Engine::Vector3& at) {
        Engine::SceneObject* object = templates.Instantiate(kind);
        if (object) object->GetTransform().SetPosition(centre + at);
        return object;
    };
    for (int i = 0; i < 10; ++i) place("Rabbit", {-20.0f + 4.0f * i, 0.0f, 15.0f});
    for (int i = 0; i < 10; ++i) place("Crab", {-20.0f + 4.0f * i, 0.0f, -15.0f});
    for (int pack = 0; pack < 2; ++pack) {
        Engine::SceneObject* holder = Engine::SceneObject::Create("BenchPack" + std::to_string(pack));
        holder->GetTransform().SetPosition(centre + Engine::Vector3(pack ? 15.0f : -15.0f, 0.0f, 0.0f));
        auto* group = holder->AddComponent<Game::Environment::SmartAI::Group::AIGroup>();
        for (int i = 0; i < 5; ++i)
            if (Engine::SceneObject* wolf = place("Wolf", {(pack ? 15.0f : -15.0f) + i, 0.0f, 2.0f * i}))
                group->_grouped.emplace_back(wolf->GetComponent<Game::Environment::SmartAI::SmartAI>());
        if (!group->_grouped.empty()) group->_leader = group->_grouped.front();
        holder->AddComponent<Patterns::ECS::GameEntity>();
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
