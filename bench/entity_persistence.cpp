// The identity and persistence of entity components.
// - Snapshot: 1,000 entities with 3 stored components each written on save, then the commit (target:
//   at most 1.3 times the same rows inserted with plain prepared sqlite3 calls in one transaction and
//   committed, on another file with the same tables, in the same run).
// - Restoring one entity with rows in all six tables (target: at most 60 us).
// - Id assignment (target: at most 200 ns).
#include <unistd.h>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "CommonCode/Patterns/ECS/EntityManager.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/ECS/Components/HealthComponent.h"
#include "Game/Core/ECS/Components/RespawnTimerComponent.h"
#include "Game/Core/ECS/Components/SpawnIdComponent.h"
#include "Game/Core/ECS/Components/TameComponent.h"
#include "Game/Core/ECS/Components/TransformComponent.h"
#include "Game/Core/ECS/Systems/BattleSystem.h"
#include "Game/Core/ECS/Systems/GameIdentifierSystem.h"
#include "Game/Core/ECS/Systems/SerializationSystem.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"
#include "engine/sql/TableMapping.h"
#include "EntityWorld.h"

namespace {

using namespace Game::Core::Development::Components;
using Clock = std::chrono::steady_clock;
using Game::Core::Development::Systems::BattleSystem;
using Game::Core::Development::Systems::GameIdentifierSystem;
using Game::Core::Development::Systems::SerializationSystem;
using Game::DataBase::DataBaseManager;
using Patterns::ECS::GameEntity;
using Patterns::SaveSystems::SaveController;

// Both sides of the snapshot comparison loop to this count, so they write the same number of rows:
// 3,000 over three tables.
constexpr int kEntities = 1000;

// Converts to a double, so fractions of a millisecond are kept when many short runs are summed.
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The game scene's entity pieces (bench/EntityWorld.h), with numbered entities.
class World : public Bench::EntityWorld {
public:
    World() : EntityWorld("entities") {}
    // kEntities entities with the ids 1.. kEntities; the last one.
    GameEntity* SpawnNumbered(const char* name) {
        Engine::Runtime::Batch batch(Runtime());
        GameEntity* last = nullptr;
        for (int id = 1; id <= kEntities; ++id) {
            Engine::SceneObject* object = Engine::SceneObject::Create(name);
            // The id is set before the GameEntity is added, so the entity never joins the world
            // without its number.
            object->AddComponent<GameIdComponent>()->SetHandlerId(id);
            last = object->AddComponent<GameEntity>();
        }
        return last;
    }
};

// The snapshot's rows with plain sqlite3 calls, on a file with the same tables.
double RawSnapshot(sqlite3* db) {
    // The measured span runs from before BEGIN to after COMMIT and includes preparing and
    // finalizing the statements, so the baseline carries its whole cost on every call.
    auto start = Clock::now();
    // One transaction for all rows. Without it SQLite would commit each insert separately, and the
    // baseline would be far slower.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* transform = nullptr;
    sqlite3_stmt* spawn = nullptr;
    sqlite3_stmt* health = nullptr;
    // OR REPLACE overwrites a row that collides on a unique key instead of failing, so the same
    // ids can be written again on every call.
    sqlite3_prepare_v2(db,
                       "INSERT OR REPLACE INTO TransformComponent (GameId, PositionX, PositionY, PositionZ, RotationX, "
                       "RotationY, RotationZ, RotationW) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &transform, nullptr);
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO SpawnIdComponent (GameId, SpawnId) VALUES (?, ?)", -1, &spawn,
                       nullptr);
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO HealthComponent (GameId, Health) VALUES (?, ?)", -1, &health,
                       nullptr);
    for (int id = 1; id <= kEntities; ++id) {
        sqlite3_bind_int(transform, 1, id);
        // Parameter 1 is the id; 2 to 8 are the three position and four rotation columns. For id
        // 100 the values run from 3.0 to 9.0, so rows differ from one another.
        for (int c = 2; c <= 8; ++c) sqlite3_bind_double(transform, c, id * 0.01 + c);
        sqlite3_step(transform);
        // A stepped statement has to be reset before it is bound again, otherwise SQLite refuses
        // the next bind.
        sqlite3_reset(transform);
    }
    for (int id = 1; id <= kEntities; ++id) {
        sqlite3_bind_int(spawn, 1, id);
        // The length -1 makes SQLite read up to the terminating zero, and SQLITE_TRANSIENT makes
        // it take its own copy of the text. The spawn id and the health below match what the
        // entities hold.
        sqlite3_bind_text(spawn, 2, "Wolf", -1, SQLITE_TRANSIENT);
        sqlite3_step(spawn);
        sqlite3_reset(spawn);
    }
    for (int id = 1; id <= kEntities; ++id) {
        sqlite3_bind_int(health, 1, id);
        sqlite3_bind_double(health, 2, 50.0);
        sqlite3_step(health);
        sqlite3_reset(health);
    }
    // Finalizing here also matters to the caller: sqlite3_close refuses to close a connection that
    // still has open statements.
    sqlite3_finalize(transform);
    sqlite3_finalize(spawn);
    sqlite3_finalize(health);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return Ms(Clock::now() - start);
}

void BM_SnapshotThousandEntities(benchmark::State& state) {
    World world;
    {
        Engine::Runtime::Batch batch(world.Runtime());
        for (int id = 1; id <= kEntities; ++id) {
            Engine::SceneObject* object = Engine::SceneObject::Create("Wolf");
            // Ids 1 to 1000, the same as in RawSnapshot, so both files hold rows for the same
            // keys.
            object->AddComponent<GameIdComponent>()->SetHandlerId(id);
            object->AddComponent<TransformComponent>()->SetPosition({id * 0.01f, 2.0f, 3.0f});
            object->AddComponent<SpawnIdComponent>()->SetSpawnId("Wolf");
            object->AddComponent<HealthComponent>()->SetHealth(50.0f);
            object->AddComponent<GameEntity>();
        }
    }
    world.Runtime().Step(1.0f / 60.0f);  // the restore pass: no rows yet
    world.persistence->MakeSnapshot(1);  // first rows

    sqlite3* raw = nullptr;
    sqlite3_open((world.Folder() / "raw.db").string().c_str(), &raw);
    // The tables come from the mapping's own SQL for the three component types, so the baseline
    // writes to the same columns and keys as the game's tables.
    for (auto type : {std::type_index(typeid(TransformComponent)), std::type_index(typeid(SpawnIdComponent)),
                      std::type_index(typeid(HealthComponent))})
        sqlite3_exec(raw, Engine::Sql::TableMapping::Get(type).CreateTableSql().c_str(), nullptr, nullptr, nullptr);
    // An untimed first pass, like the first MakeSnapshot above. Both sides then start the timed
    // loop with their rows already present.
    RawSnapshot(raw);

    double snapshotMs = 0, rawMs = 0;
    // The two sides take turns within each iteration, so a slow spell of the machine or disk tends
    // to hit both. The framework's own time is the sum of the two; the counters below separate
    // them.
    for (auto _ : state) {
        auto start = Clock::now();
        world.persistence->MakeSnapshot(1);
        snapshotMs += Ms(Clock::now() - start);
        rawMs += RawSnapshot(raw);
    }
    sqlite3_close(raw);
    const double n = static_cast<double>(state.iterations());
    state.counters["snapshot_ms"] = snapshotMs / n;
    state.counters["raw_sqlite_ms"] = rawMs / n;
    // A ratio of totals, so the iteration count cancels out: 26 ms against 20 ms gives 1.3, the
    // limit of the target.
    state.counters["ratio"] = snapshotMs / rawMs;
}
BENCHMARK(BM_SnapshotThousandEntities)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_RestoreEntityWithSixRows(benchmark::State& state) {
    World world;
    constexpr int id = 77;
    {
        // This pet exists to get its rows written. The six stored components are the respawn
        // timer, transform, tame, spawn id, health and dead ones; the snapshot below saves them
        // under id 77.
        Engine::Runtime::Batch batch(world.Runtime());
        Engine::SceneObject* object = Engine::SceneObject::Create("Pet");
        object->AddComponent<GameIdComponent>()->SetHandlerId(id);
        object->AddComponent<Game::CombatSystem::DamageReceiver>();
        object->AddComponent<RespawnTimerComponent>()->SetDestroyTime(1);
        object->AddComponent<TransformComponent>()->SetPosition({1.0f, 2.0f, 3.0f});
        object->AddComponent<TameComponent>()->SetGroupId(2);
        object->AddComponent<SpawnIdComponent>()->SetSpawnId("Wolf");
        object->AddComponent<HealthComponent>()->SetHealth(40.0f);
        object->AddComponent<BattleSystem::DeadComponent>();
        object->AddComponent<GameEntity>();
    }
    world.persistence->MakeSnapshot(1);
    for (auto _ : state) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Pet");
        // The entity is added under an id of at least 78 and takes 77 only afterwards. The stored
        // rows are thus not yet its own when it is added, and the restore is left to the timed
        // call.
        object->AddComponent<GameIdComponent>()->SetHandlerId(id + 1 + static_cast<int>(state.iterations()));
        object->AddComponent<Game::CombatSystem::DamageReceiver>();
        auto* entity = object->AddComponent<GameEntity>();
        auto* idComponent = entity->Get<GameIdComponent>();
        idComponent->SetHandlerId(id);
        // Only DeserializeEntity is timed. Creating the object and taking it down again cost time
        // of their own and stay outside.
        auto start = Clock::now();
        world.persistence->DeserializeEntity(entity, idComponent);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        // The new object was given no DeadComponent, so finding one shows that the restore added
        // it from its row.
        if (!entity->Get<BattleSystem::DeadComponent>()) state.SkipWithError("not restored");
        world.persistence->Unsubscribe();  // taking the object down writes nothing
        world.Runtime().DestroyImmediate(object);
        // Undoes the Unsubscribe above, so the next object is created with persistence listening
        // again.
        world.persistence->Subscribe();
    }
}
// With manual time the framework reports, and chooses its iteration count by, the seconds passed
// to SetIterationTime.
BENCHMARK(BM_RestoreEntityWithSixRows)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_AssignFreeId(benchmark::State& state) {
    World world;
    // Fills ids 1 to 1000, so the assignment is measured in a populated world and not an empty
    // one.
    world.SpawnNumbered("Tree");
    auto* component = Engine::SceneObject::Create("Stone")->AddComponent<GameIdComponent>();
    std::int32_t next = -1;
    for (auto _ : state) {
        // Counting down from -1 gives a different id each time, none of them among the 1,000
        // spawned. The call is inside the timing.
        component->SetHandlerId(next--);
        world.ids->InitializeComponent(component);
    }
}
BENCHMARK(BM_AssignFreeId)->Unit(benchmark::kNanosecond);

void BM_ReKeyAmongThousand(benchmark::State& state) {
    World world;
    // SpawnNumbered returns the last entity, so this is the component that starts with id 1000.
    // The same one is re-keyed each time, beside 999 others that are left alone.
    auto* component = world.SpawnNumbered("Deer")->Get<GameIdComponent>();
    for (auto _ : state) world.ids->Reinitialize(component);
}
BENCHMARK(BM_ReKeyAmongThousand)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
