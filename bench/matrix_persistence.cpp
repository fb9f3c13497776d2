// A base of 300 construction parts in 3 matrices (each 34 foundations, 33 walls of two cells, 33 floors)
// copied from the game's part templates, over a real slot.
// - BM_SaveMatrices: 2,000 item rows written (into the open transaction, as item moves do), then the
//   save signal (the matrix manager writes 300 part rows and 3 pivots) and the commit, all timed. The
//   same 2,303 rows inserted with plain sqlite3 calls (prepared insert-or-replace in one transaction,
//   then commit) on another file in the same run give the floor; the two sides take turns going
//   first, and each reports the rows it changed (sqlite3_total_changes64) per save. Target: ratio of
//   the medians <= 1.3.
// - BM_LoadMatrices: the load signal of a fresh run (no part in the scene, the tables read from the
//   file): 300 parts respawned from their templates, the grids rebuilt. Target: at most 50 ms.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BuildHubSceneContent.h"
#include "CommonCode/Patterns/ECS/EntityManager.h"
#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "Game/Core/BuildSystem/BuildRootObject.h"
#include "Game/Core/BuildSystem/MatrixData.h"
#include "Game/Core/BuildSystem/MatrixManager.h"
#include "Game/Core/BuildSystem/MatrixPivot.h"
#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/DataBase/PrefabsManager.h"
#include "Game/Core/ECS/Systems/GameIdentifierSystem.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "engine/io/Paths.h"
#include "engine/scenes/Templates.h"
#include "support/Checked.h"
#include "support/SlotScene.h"

namespace {

using Clock = std::chrono::steady_clock;
using Engine::Vector3Int;
using Game::BuildSystem::BuildMatrix;
using Game::BuildSystem::BuildObjectComponent;
using Game::BuildSystem::BuildRootObject;
using Game::BuildSystem::MatrixData;
using Game::BuildSystem::MatrixManager;
using Game::BuildSystem::MatrixPivot;
using Game::DataBase::DataBaseManager;
using Game::DataBase::Classes::ItemRecord;
using Patterns::SaveSystems::SaveController;

constexpr int kMatrices = 3;
// At most 108 fit: Build puts three parts on each of 6 x 6 positions, and part 108 would get j =
// 6, so z = 12, past the last cell (11) of the grid.
constexpr int kPartsPerMatrix = 100;
constexpr int kItemRows = 2000;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The game's side of both benchmarks: a scene over a slot, with the systems, prefab list and
// matrix manager that saving and loading go through. Build comes first and needs a fresh Base, as
// its ids start at 1000 each time; a Save must follow before ClearScene and a load, which have
// only the stored rows to work from.
class Base {
public:
    Base() : slot_("isles-bench-matrix-persistence"), templates_(slot_.Runtime()) {
        // Registered before anything else, because the prefab list below fetches its templates by
        // name.
        Content::Scenes::BuildHubSceneContent::RegisterTemplates(templates_);
        Engine::Runtime::Batch batch(slot_.Runtime());
        Engine::SceneObject* systems = Engine::SceneObject::Create("GameSystems");
        systems->AddComponent<Game::Core::Development::Systems::GameIdentifierSystem>();
        auto* runner = systems->AddComponent<Patterns::ECS::SystemsManager>();
        // Assigned before Collect, so that call already finds the entity manager and the
        // identifier system in place.
        runner->_entityManager = systems->AddComponent<Patterns::ECS::EntityManager>();
        runner->Collect();
        auto* prefabs = Engine::SceneObject::Create("Prefabs")->AddComponent<PrefabsManager>();
        prefabs->PrefabsList = std::make_shared<PrefabsManager::GameObjectList>();
        // The same three names that Build spawns from; keep the two lists in step.
        for (const char* name : {"CaneFoundation", "CaneWall", "CaneFloor"})
            prefabs->PrefabsList->AddModule(Engine::Ref<Engine::SceneObject>(templates_.Get(name)));
        Engine::SceneObject::Create("Building")->AddComponent<MatrixManager>();
    }

    // Three matrices of 100 parts each, laid out on the grid (every part with its own id).
    void Build() {
        slot_.Runtime().Step(1.0f / 60.0f);
        auto* manager = MatrixManager::Instance();
        // Matrix ids are 1000, 2000 and 3000, and parts count up from their matrix's id (1000 to
        // 1099 in the first), so the step of 1000 keeps part ids of different matrices apart.
        std::int32_t id = 1000;
        for (int m = 0; m < kMatrices; ++m) {
            const Engine::Vector3 origin(100.0f * static_cast<float>(m), 0.0f, 0.0f);
            auto matrix = std::make_shared<BuildMatrix>(id, Vector3Int(12, 6, 12), Engine::Quaternion::Identity());
            BuildRootObject* root = nullptr;
            for (int k = 0; k < kPartsPerMatrix; ++k) {
                // Three consecutive parts share one (i, j) position and differ in kind. For k =
                // 22, k / 3 = 7 gives i = 1, j = 1, and k % 3 = 1 makes it a wall in cell (3, 1,
                // 2), placed at the origin plus (6, 1.33, 4).
                const int i = (k / 3) % 6, j = (k / 3) / 6;
                const char* kind = k % 3 == 0 ? "CaneFoundation" : (k % 3 == 1 ? "CaneWall" : "CaneFloor");
                // Foundations lie at level 0, walls start at level 1 on the odd x cells, and
                // floors lie at level 3, so no two parts are given the same cell.
                const Vector3Int cell = k % 3 == 0   ? Vector3Int(2 * i, 0, 2 * j)
                                        : k % 3 == 1 ? Vector3Int(2 * i + 1, 1, 2 * j)
                                                     : Vector3Int(2 * i, 3, 2 * j);
                auto* copy = Patterns::Pool::SmartPool::Instance()->Spawn(
                    templates_.Get(kind), origin + Engine::Vector3(2.0f * cell.x, 1.33f * cell.y, 2.0f * cell.z),
                    Engine::Quaternion::Euler(0.0f, k % 3 == 1 ? 90.0f : 0.0f, 0.0f));
                auto* part = copy->GetComponent<BuildObjectComponent>();
                part->SetGameId(k == 0 ? id : id + k);
                // The cast is unchecked: part 0 has to be a foundation whose component really is a
                // BuildRootObject. It becomes its own parent below, and the parent of the 99 parts
                // after it.
                if (k == 0) root = static_cast<BuildRootObject*>(part);
                part->SetParent(root);
                part->SetMatrixId(id);
                matrix->SetElement(cell, part);
            }
            // Handed over only when its 100 parts are set, so the manager receives a filled grid.
            manager->AddMatrix(matrix);
            id += 1000;
        }
    }
    void WriteItems(int round) {
        auto db = DataBaseManager::GameDataBase();
        for (int i = 0; i < kItemRows; ++i) db->WriteSingle(Item(round, i), true);
    }
    // A record fixed by round and i alone, so both sides write equal rows. Item 65 in round 1 gets
    // id 11000006, count 1 + 66 % 29 = 9, then 102 and 5. The pair (i / 30, i % 30) never repeats,
    // and the count differs from the round before, so a save has new values to store.
    static std::shared_ptr<ItemRecord> Item(int round, int i) {
        auto r = std::make_shared<ItemRecord>(11000001 + i % 10, "Item", 1 + (i + round) % 29, 100 + i / 30, i % 30, 0);
        r->SetSlotLimit(30);
        return r;
    }
    // The signal goes first, so the rows written in answer to it fall into the same commit as the
    // item rows already waiting.
    void Save() {
        SaveController::OnSave().Raise("OnSave", 1);
        DataBaseManager::GameDataBase()->CommitTransactions();
    }
    // The next run's load: no part in the scene and nothing cached.
    void ClearScene() {
        // Parts left standing would be counted by LoadedParts together with the respawned ones.
        for (auto* part : slot_.Runtime().FindObjectsOfType<BuildObjectComponent>())
            slot_.Runtime().DestroyImmediate(part->Owner());
        auto db = DataBaseManager::GameDataBase();
        db->DeleteCache<MatrixData>();
        db->DeleteCache<MatrixPivot>();
    }
    // Counts only parts with a non-zero matrix id; those of Build carry 1000, 2000 or 3000. The
    // comparison adds 0 or 1.
    std::size_t LoadedParts() {
        std::size_t n = 0;
        for (auto* part : slot_.Runtime().FindObjectsOfType<BuildObjectComponent>()) n += part->MatrixId() != 0;
        return n;
    }

private:
    // templates_ is constructed from the runtime of slot_, so slot_ must stay declared first; it
    // is also destroyed last.
    Bench::SlotScene slot_;
    Engine::Templates templates_;
};

// The same rows with plain sqlite3 calls, in one transaction, then the commit.
class RawFloor {
public:
    explicit RawFloor(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        // Save inserts without column names, so its bind numbers follow the column order given
        // here. The primary keys make a repeated save replace rows instead of adding more.
        sqlite3_exec(db_,
                     "CREATE TABLE IF NOT EXISTS MatrixData (MatrixId INTEGER, MatrixPosition TEXT, RootInstanceId "
                     "INTEGER, InstanceId INTEGER PRIMARY KEY, ObjectId TEXT, Rotation TEXT, Position TEXT);"
                     "CREATE TABLE IF NOT EXISTS MatrixPivot (MatrixId INTEGER PRIMARY KEY, Size TEXT, Rotation TEXT);"
                     "CREATE TABLE IF NOT EXISTS ItemRecord (ComplexId TEXT PRIMARY KEY, HandlerId INTEGER, SlotId "
                     "INTEGER, SlotLimit INTEGER, Durability INTEGER, Id INTEGER, Name TEXT, Count INTEGER);",
                     nullptr, nullptr, nullptr);
    }
    // sqlite3_close refuses while statements are open, so Save finalizes its three before it
    // returns.
    ~RawFloor() { sqlite3_close(db_); }
    sqlite3* Handle() const { return db_; }

    // Returns the milliseconds from before BEGIN to after COMMIT. One explicit transaction spans
    // the three tables; without it every insert would be a commit of its own and the floor far too
    // high.
    double Save(const std::vector<std::shared_ptr<MatrixData>>& parts,
                const std::vector<std::shared_ptr<MatrixPivot>>& pivots, int round) {
        const auto start = Clock::now();
        sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* s = Prepare("INSERT OR REPLACE INTO ItemRecord VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        for (int i = 0; i < kItemRows; ++i) {
            // Built inside the timed span on purpose: WriteItems also creates its records while
            // the clock runs, so both sides pay for it.
            const auto r = Base::Item(round, i);
            const std::string key = r->ComplexId();
            // SQLITE_TRANSIENT has sqlite copy the text during the call, as the key and record are
            // gone after this pass.
            sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(s, 2, r->HandlerId());
            // An empty slot would be stored as 0.
            sqlite3_bind_int(s, 3, r->SlotId().value_or(0));
            sqlite3_bind_int(s, 4, r->SlotLimit());
            sqlite3_bind_int(s, 5, r->Durability());
            sqlite3_bind_int(s, 6, r->Id());
            sqlite3_bind_text(s, 7, r->Name().c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(s, 8, r->Count());
            Step(s);
        }
        sqlite3_finalize(s);
        s = Prepare("INSERT OR REPLACE INTO MatrixData VALUES (?, ?, ?, ?, ?, ?, ?)");
        for (const auto& r : parts) {
            sqlite3_bind_int(s, 1, r->MatrixId);
            sqlite3_bind_text(s, 2, r->MatrixPosition.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(s, 3, r->RootInstanceId);
            sqlite3_bind_int(s, 4, r->InstanceId);
            sqlite3_bind_text(s, 5, r->ObjectId.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 6, r->Rotation.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 7, r->Position.c_str(), -1, SQLITE_TRANSIENT);
            Step(s);
        }
        sqlite3_finalize(s);
        s = Prepare("INSERT OR REPLACE INTO MatrixPivot VALUES (?, ?, ?)");
        for (const auto& r : pivots) {
            sqlite3_bind_int(s, 1, r->MatrixId);
            sqlite3_bind_text(s, 2, r->Size.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 3, r->Rotation.c_str(), -1, SQLITE_TRANSIENT);
            Step(s);
        }
        sqlite3_finalize(s);
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        return Ms(Clock::now() - start);
    }

private:
    // The caller owns the statement and must finalize it.
    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &s, nullptr);
        return s;
    }
    // The reset is what allows the next row to be bound. It keeps the old values, so callers bind
    // every parameter again for each row.
    static void Step(sqlite3_stmt* s) {
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3* db_ = nullptr;
};

// A running total since the connection opened, so callers subtract the value from before. A row
// replaced by an insert counts once, not as a delete and an insert.
std::int64_t Changes(sqlite3* db) { return sqlite3_total_changes64(db); }

// Round 0 fills both files untimed, so the timed rounds replace existing rows on either side. The
// figures to read are the counters: the benchmark's own time per iteration covers both saves
// together.
void BM_SaveMatrices(benchmark::State& state) {
    Base base;
    base.Build();
    base.WriteItems(0);
    base.Save();  // the first save creates the rows
    auto db = DataBaseManager::GameDataBase();
    // Copies of the row lists as the first save left them; the raw side writes these in every
    // round.
    const auto parts = *db->Table<MatrixData>();
    const auto pivots = *db->Table<MatrixPivot>();
    RawFloor raw(Engine::Paths::PersistentFolder() + "/raw.db");
    raw.Save(parts, pivots, 0);
    std::vector<double> saveMs, rawMs;
    std::int64_t saveChanges = 0, rawChanges = 0;
    int round = 1;
    for (auto _ : state) {
        auto timedSave = [&] {
            // The handle and the change count are read outside the timed span.
            sqlite3* slot = DataBaseManager::GameDataBase()->Connection()->Handle();
            const std::int64_t before = Changes(slot);
            const auto start = Clock::now();
            base.WriteItems(round);  // the item rows this save commits
            base.Save();
            saveMs.push_back(Ms(Clock::now() - start));
            saveChanges += Changes(slot) - before;
        };
        auto timedRaw = [&] {
            const std::int64_t before = Changes(raw.Handle());
            rawMs.push_back(raw.Save(parts, pivots, round));
            rawChanges += Changes(raw.Handle()) - before;
        };
        // Odd rounds start with the game, even ones with plain sqlite, so neither always gains or
        // loses by going second.
        if (round % 2) {
            timedSave();
            timedRaw();
        } else {
            timedRaw();
            timedSave();
        }
        ++round;
    }
    const double n = static_cast<double>(state.iterations());
    // Medians keep a single slow disk write from deciding the ratio.
    const double save = Checked::Median(saveMs), floor = Checked::Median(rawMs);
    state.counters["save_ms"] = save;
    state.counters["raw_sqlite_ms"] = floor;
    state.counters["ratio"] = floor > 0 ? save / floor : 0.0;
    state.counters["save_changes"] = static_cast<double>(saveChanges) / n;
    state.counters["raw_changes"] = static_cast<double>(rawChanges) / n;
    state.counters["part_rows"] = static_cast<double>(parts.size());
}
// A fixed count spares repeated set-up runs to find one, and an even count lets each side go first
// ten times.
BENCHMARK(BM_SaveMatrices)->Unit(benchmark::kMillisecond)->Iterations(20);

// One untimed save supplies the rows for the ten loads. Clearing, also before the first load
// because Build leaves its parts in the scene, stays out of load_ms but not out of the benchmark's
// own time.
void BM_LoadMatrices(benchmark::State& state) {
    Base base;
    base.Build();
    base.Save();
    double loadMs = 0.0;
    std::size_t loaded = 0;
    for (auto _ : state) {
        base.ClearScene();
        const auto start = Clock::now();
        SaveController::OnLoad().Raise("OnLoad", 1);
        loadMs += Ms(Clock::now() - start);
        // Overwritten each time, so the parts counter tells of the last load only; 300 means the
        // whole base came back.
        loaded = base.LoadedParts();
    }
    state.counters["load_ms"] = loadMs / static_cast<double>(state.iterations());
    state.counters["parts"] = static_cast<double>(loaded);
    state.counters["matrices"] = static_cast<double>(MatrixManager::Instance()->MatrixList().size());
}
BENCHMARK(BM_LoadMatrices)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
