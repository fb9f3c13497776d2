// Hits, deaths and the dissolve.
// - One non-fatal hit: `SendDamage`, the battle system, the health component and the `DamageReceived`
//   push to one listener (target: at most 5 us).
// - One fatal hit on a wounded world object: the death marker, the removal and dissolve markers, the
//   health row deleted from the slot file, the death and hit messages (target: at most 40 us).
// - `DissolveSystem::Run` with 200 dissolving entities (target: at most 100 ns per entity per frame).
#include <unistd.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "CommonCode/Patterns/ECS/EntityManager.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Core/ECS/Components/DissolveComponent.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/ECS/Systems/BattleSystem.h"
#include "Game/Core/ECS/Systems/DestroySystem.h"
#include "Game/Core/ECS/Systems/DissolveSystem.h"
#include "Game/Core/ECS/Systems/GameIdentifierSystem.h"
#include "Game/Core/ECS/Systems/SerializationSystem.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Environment/Effector/DissolveEffector.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace {

using namespace Game::Core::Development::Systems;
using Game::CombatSystem::DamageReceiver;
using Game::Core::Development::Components::BalanceHandlerComponent;
using Game::Core::Development::Components::DissolveComponent;
using Game::Core::Development::Components::GameIdComponent;
using Game::DataBase::Classes::AttackData;
using Game::DataBase::Classes::SourceBalance;
using Patterns::ECS::GameEntity;
using Patterns::SaveSystems::SaveController;

// The game scene's entity systems with the combat ones, over a slot file in a folder of this process.
class World {
public:
    // The process id in the folder name keeps two runs at the same time apart, and the folder is
    // emptied first because an earlier process with the same id may have left files. The
    // persistent folder is set before the runtime and the save controller are made, so that
    // nothing they do can go to the user's own saves.
    World() : folder_(std::filesystem::temp_directory_path() / ("isles-bench-combat-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Engine::Paths::SetPersistentFolder(folder_.string());
        Engine::Debug::SetFilter(Engine::LogLevel::Error);
        runtime_ = std::make_unique<Engine::Runtime>();
        SaveController::ResetForTests();
        SaveController::SetGlobalSaveId(1);
        Engine::SceneObject::Create("Root")->AddComponent<AppRoot::ApplicationManager>();
        // Lives until the constructor returns, so it closes only after the registry is handed to
        // the runner and `Collect` has been called.
        Engine::Runtime::Batch batch(*runtime_);
        Engine::SceneObject* systems = Engine::SceneObject::Create("GameSystems");
        systems->AddComponent<SaveController>();
        systems->AddComponent<GameIdentifierSystem>();
        systems->AddComponent<SerializationSystem>();
        systems->AddComponent<BattleSystem>();
        dissolve = systems->AddComponent<DissolveSystem>();
        systems->AddComponent<DestroySystem>();
        auto* registry = systems->AddComponent<Patterns::ECS::EntityManager>();
        runner_ = systems->AddComponent<Patterns::ECS::SystemsManager>();
        runner_->_entityManager = registry;
        runner_->Collect();
    }
    // The runtime is reset by hand because members are destroyed only after this body: left to
    // itself, it would go down with the path already reset and the folder deleted.
    ~World() {
        runtime_.reset();
        SaveController::ResetForTests();
        Engine::Paths::Reset();
        std::filesystem::remove_all(folder_);
    }
    // The id, the balance and its maximum health are in place before the `GameEntity` is added,
    // and all of it happens within one batch. The caller gets a plain pointer that it must not
    // delete and must not use once the `World` is gone.
    GameEntity* Target(int id, int maxHealth) {
        Engine::Runtime::Batch batch(*runtime_);
        Engine::SceneObject* object = Engine::SceneObject::Create("Tree");
        object->AddComponent<GameIdComponent>()->SetHandlerId(id);
        auto balance = std::make_shared<SourceBalance>("Tree");
        balance->SetMaxHealth(maxHealth);
        object->AddComponent<BalanceHandlerComponent>()->SetSourceBalance(balance);
        return object->AddComponent<GameEntity>();
    }
    GameEntity* Attacker() {
        Engine::Runtime::Batch batch(*runtime_);
        return Engine::SceneObject::Create("Hunter")->AddComponent<GameEntity>();
    }
    // Dereferences the global instance without a check, so it may be called only while a `World`
    // exists.
    Architecture::EventManager::EventManager& Bus() {
        return *Architecture::Core::AbstractArchitectureManager::Instance()->EventManager();
    }
    Engine::Runtime& Runtime() { return *runtime_; }

    DissolveSystem* dissolve = nullptr;

private:
    std::filesystem::path folder_;
    std::unique_ptr<Engine::Runtime> runtime_;
    Patterns::ECS::SystemsManager* runner_ = nullptr;
};

// Counts the hits, as the battle sounds and drops will listen.
struct HitListener {
    int hits = 0;
    // Ignores what the event carries; the benchmarks compare only the count.
    void On(BattleSystem::DamageReceived&) { ++hits; }
};

// Sets only the damage score; the other fields keep what the default constructor of `AttackData`
// gives them.
AttackData Attack(float damage) {
    AttackData a;
    a.DamageScores = damage;
    return a;
}

void BM_NonFatalHit(benchmark::State& state) {
    World world;
    GameEntity* tree = world.Target(1, 100);
    GameEntity* hunter = world.Attacker();
    auto* receiver = tree->Get<DamageReceiver>();
    // Held here until the function ends, so the count can be read after the loop. Declared after
    // `world`, it is released before the world is torn down.
    auto listener = std::make_shared<HitListener>();
    world.Bus().SubscribeTo(listener, &HitListener::On);
    const AttackData hit = Attack(1.0f);
    for (auto _ : state) {
        // Refills the health before each hit, otherwise hits of 1 would add up and kill a target
        // of 100 after about a hundred iterations. The refill is inside the timed loop, so its
        // cost is part of the figure.
        receiver->SetMetricHealth(100.0f);
        receiver->SendDamage(hunter, hit, nullptr);
    }
    // Equality catches a hit announced twice as well as one that was lost.
    if (listener->hits != static_cast<int>(state.iterations())) state.SkipWithError("a hit was not announced");
}
BENCHMARK(BM_NonFatalHit)->Unit(benchmark::kMicrosecond);

void BM_FatalHit(benchmark::State& state) {
    World world;
    GameEntity* hunter = world.Attacker();
    auto listener = std::make_shared<HitListener>();
    world.Bus().SubscribeTo(listener, &HitListener::On);
    const AttackData wound = Attack(1.0f);
    const AttackData fatal = Attack(100.0f);
    int id = 1;
    for (auto _ : state) {
        // Making the target and wounding it are kept out of the time. With a maximum of 10, the
        // wound of 1 leaves it alive and the 100 that follows is far more than it has left.
        state.PauseTiming();
        // `id` starts at 1 and grows by one per target, so the first step comes after 255 targets
        // and the next ones after 256 more each. This bounds the dead waiting for removal, and the
        // step's cost stays outside the timing.
        if (id % 256 == 0) world.Runtime().Step(1.0f / 60.0f);  // the removals of the dead so far
        GameEntity* tree = world.Target(id++, 10);
        auto* receiver = tree->Get<DamageReceiver>();
        receiver->SendDamage(hunter, wound, nullptr);  // wounded: it has a health component
        state.ResumeTiming();
        receiver->SendDamage(hunter, fatal, nullptr);
    }
    // Two per iteration: the untimed wound is announced to the same listener as the fatal hit.
    if (listener->hits != 2 * static_cast<int>(state.iterations())) state.SkipWithError("a hit was not announced");
}
BENCHMARK(BM_FatalHit)->Unit(benchmark::kMicrosecond);

void BM_DissolveRun200(benchmark::State& state) {
    constexpr int kEntities = 200;
    World world;
    auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"), "Bark");
    std::vector<DissolveComponent*> dissolving;
    for (int i = 0; i < kEntities; ++i) {
        Engine::Runtime::Batch batch(world.Runtime());
        Engine::SceneObject* object = Engine::SceneObject::Create("Tree");
        object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials({material});
        object->AddComponent<Game::Environment::Effector::DissolveEffector>()->Reset();
        object->AddComponent<GameEntity>();
    }
    // A second pass, after the batches of the loop above have closed. The pointers are kept for
    // rewinding the progress later.
    for (auto* entity : world.Runtime().FindObjectsOfType<GameEntity>())
        dissolving.push_back(entity->CreateAndAdd<DissolveComponent>());
    world.Runtime().Step(1.0f / 60.0f);  // a frame's delta for the runs below
    // The counter below divides by `kEntities`, so a different number dissolving would make the
    // time per entity wrong.
    if (world.dissolve->DissolvingCount() != kEntities) state.SkipWithError("not every entity is dissolving");
    int runs = 0;
    for (auto _ : state) {
        world.dissolve->Run();
        // The rewind also keeps the stored pointers usable, since no dissolve gets to finish. It
        // is timed, but 200 writes every 100 runs come to only two per run.
        if (++runs == 100) {  // well before any of them ends
            runs = 0;
            for (auto* d : dissolving) d->Progress = 0.0f;
        }
    }
    // The rate flag divides the entity count by the elapsed time and the invert flag turns that
    // into seconds per entity. For example, 1,000 runs in 20 ms are 200,000 entity updates, so
    // 1e-7 s, printed as 100n.
    state.counters["ns_per_entity"] = benchmark::Counter(static_cast<double>(state.iterations()) * kEntities,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DissolveRun200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
