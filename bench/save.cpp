// One save of a slot: 50 persisted model records (JSON in the key-value table) and owners writing
// 20,000 rows on OnSave, then the commit. The same rows written with plain sqlite3 calls (prepared
// insert-or-replace in one transaction, then commit) on another file in the same run give the floor.
#include <unistd.h>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Architecture/Providers/SerializerManager.h"
#include "Architecture/Providers/State/IDataHandler.h"
#include "CommonCode/Packages/SQLiteDatabase/GameDataSerializer.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"
#include "engine/sql/TableMapping.h"

namespace {

using Architecture::State::Providers::DataTag;
using Architecture::State::Providers::IDataHandler;
using Clock = std::chrono::steady_clock;

constexpr int kModels = 50;
constexpr int kRows = 20000;

// The number makes each record a type of its own, so the 50 models persist 50 distinct types, not
// 50 objects of one type.
template <int N>
struct BenchRecord {
    int Level = N;
    float Progress = 0.5f;
    std::string Label = "record";
    std::vector<int> Flags = {1, 2, 3, 4};
};
// The initialiser registers the fields of one record type under a name ending in its number. A
// variable template is instantiated only for the numbers something uses, which is what AddModels
// does; a record type nobody names there would stay unregistered.
template <int N>
const bool registered = [] {
    Engine::TypeRegistry::Define<BenchRecord<N>>("Bench.Records.Record" + std::to_string(N))
        .Field("Level", &BenchRecord<N>::Level)
        .Field("Progress", &BenchRecord<N>::Progress)
        .Field("Label", &BenchRecord<N>::Label)
        .Field("Flags", &BenchRecord<N>::Flags);
    return true;
}();

// Gives models of different record types one pointer type to share a list. The virtual destructor
// also makes it polymorphic, so a dynamic_cast from it to the handler interface is possible.
struct ModelBase {
    virtual ~ModelBase() = default;
};
// Data hands out the model's own object, not a copy, and InjectData replaces that object, so a
// pointer taken earlier then refers to the old record.
template <int N>
struct BenchModel : ModelBase, IDataHandler<BenchRecord<N>> {
    std::shared_ptr<BenchRecord<N>> data = std::make_shared<BenchRecord<N>>();
    std::shared_ptr<BenchRecord<N>> Data(DataTag<BenchRecord<N>> = {}) const override { return data; }
    void InjectData(std::shared_ptr<BenchRecord<N>> d) override { data = std::move(d); }
    void StateUpdated() override {}
};

struct Registry {
    std::vector<std::shared_ptr<ModelBase>> models;
    Engine::Event<std::shared_ptr<ModelBase>> OnModelCreated;
    const std::vector<std::shared_ptr<ModelBase>>& Models() const { return models; }
};

// The && fold is there to use `registered<N>` for every N; each value is true, so it never stops
// early. The comma fold then appends the models in order, 0 to 49, without raising OnModelCreated,
// and the caller does this before a SerializerManager is built on the registry.
template <int... N>
void AddModels(Registry& r, std::integer_sequence<int, N...>) {
    (void)(registered<N> && ...);
    (r.models.push_back(std::make_shared<BenchModel<N>>()), ...);
}

// Equality looks at the key alone: two rows with the same Id are equal even when their other
// values differ.
struct BenchRow {
    int Id = 0;
    int HandlerId = 0;
    std::string Name;
    double Value = 0.0;
    bool operator==(const BenchRow& o) const { return Id == o.Id; }
};
ENGINE_TYPE(BenchRow, "Bench.BenchRow")
    .Field("Id", &BenchRow::Id)
    .With(Engine::Sql::PrimaryKeyAttribute{})
    .Field("HandlerId", &BenchRow::HandlerId)
    .Field("Name", &BenchRow::Name)
    .Field("Value", &BenchRow::Value);

// Ids are unique, and the 20,000 rows fall on 40 handlers, 500 each. Row 41 has HandlerId 1, Name
// "item_41" and Value 10.25.
Packages::SQLiteDatabase::TableList<BenchRow> MakeRows() {
    Packages::SQLiteDatabase::TableList<BenchRow> rows;
    for (int i = 0; i < kRows; ++i)
        rows.push_back(std::make_shared<BenchRow>(BenchRow{i, i % 40, "item_" + std::to_string(i), i * 0.25}));
    return rows;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The same rows and key-value texts with plain sqlite3 calls.
double RawSave(sqlite3* db, const Packages::SQLiteDatabase::TableList<BenchRow>& rows,
               const std::vector<std::pair<std::string, std::string>>& keys) {
    // The clock covers preparing both statements and the commit as well as the inserts, so the
    // floor includes the cost of making the transaction durable.
    auto start = Clock::now();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* kv = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO UltimateKeyValue (Key, Value) VALUES (?, ?)", -1, &kv, nullptr);
    for (auto& [k, v] : keys) {
        // Parameters count from 1, and -1 makes sqlite read up to the terminating zero.
        // SQLITE_TRANSIENT has it take its own copy of the text.
        sqlite3_bind_text(kv, 1, k.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(kv, 2, v.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(kv);
        // A stepped statement must be reset before it can be bound again; without this the next
        // key's binds would be refused.
        sqlite3_reset(kv);
    }
    sqlite3_finalize(kv);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO BenchRow (Id, HandlerId, Name, Value) VALUES (?, ?, ?, ?)", -1, &s,
                       nullptr);
    for (auto& r : rows) {
        sqlite3_bind_int(s, 1, r->Id);
        sqlite3_bind_int(s, 2, r->HandlerId);
        sqlite3_bind_text(s, 3, r->Name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(s, 4, r->Value);
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return Ms(Clock::now() - start);
}

// `rows` is borrowed and must be set before the first save, since Save dereferences it. Finished
// stamps the moment from which the benchmark counts the commit share.
struct RowOwner : Engine::Component {
    Packages::SQLiteDatabase::TableList<BenchRow>* rows = nullptr;
    Clock::time_point ownersDone;
    void Save(int) { Game::DataBase::DataBaseManager::GameDataBase()->Rewrite<BenchRow>(*rows); }
    void Finished() { ownersDone = Clock::now(); }
};

void BM_SaveAll(benchmark::State& state) {
    using Game::DataBase::DataBaseManager;
    using Patterns::SaveSystems::SaveController;
    // One folder per process: several builds may run their benchmarks at once on one machine.
    auto folder = std::filesystem::temp_directory_path() / ("isles-bench-save-" + std::to_string(::getpid()));
    // A process id can recur, so a folder left by an earlier run is emptied before the databases
    // are made in it.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Engine::Paths::SetPersistentFolder(folder.string());
    Engine::Debug::SetFilter(Engine::LogLevel::Error);
    auto clock = std::make_shared<Engine::TestClockSource>();
    auto previousClock = Engine::Clock::SetSource(clock);
    auto rows = MakeRows();
    {
        Engine::Runtime rt;
        Registry registry;
        AddModels(registry, std::make_integer_sequence<int, kModels>{});
        // Declared after the registry it is built over, so it is destroyed before it.
        std::unique_ptr<Architecture::Common::SerializerManager> driver;
        SaveController::ResetForTests();
        SaveController::SetGlobalSaveId(1);
        // The lambda reads `driver` at each call, so it yields null until the handler below has
        // filled it. That handler is set before the DataBaseManager component is created, and it
        // needs GameDataBase() for the serializer.
        SaveController::SetSerializerSource([&] { return driver.get(); });
        DataBaseManager::SetSerializerCreatedHandler([&] {
            driver = std::make_unique<Architecture::Common::SerializerManager>(
                registry, Packages::SQLiteDatabase::CreateGameDataSerializer(DataBaseManager::GameDataBase()));
        });
        // Runs before the database manager's commit handler: marks the end of the owners' writes.
        auto* owner = Engine::SceneObject::Create("Owner")->AddComponent<RowOwner>();
        owner->rows = &rows;
        SaveController::OnSave().Add(owner, &RowOwner::Save);
        SaveController::OnSaveFinished().Add(owner, &RowOwner::Finished);
        Engine::SceneObject::Create("~DataBaseManager")->AddComponent<DataBaseManager>();
        auto* save = Engine::SceneObject::Create("SaveController")->AddComponent<SaveController>();
        DataBaseManager::GameDataBase()->CreateTable<BenchRow>();
        save->SaveAll(1);  // first save creates the rows

        // The raw floor: a file with the same two tables.
        sqlite3* raw = nullptr;
        sqlite3_open((folder / "raw.db").string().c_str(), &raw);
        sqlite3_exec(raw,
                     "CREATE TABLE IF NOT EXISTS UltimateKeyValue (Key TEXT PRIMARY KEY, Value TEXT);"
                     "CREATE TABLE IF NOT EXISTS BenchRow (Id INTEGER PRIMARY KEY, HandlerId INTEGER, Name TEXT, "
                     "Value REAL);",
                     nullptr, nullptr, nullptr);
        // Read back after the first save, so the raw side writes the very texts the game stored. A
        // null value becomes an empty string.
        std::vector<std::pair<std::string, std::string>> keys;
        auto kvRows =
            DataBaseManager::GameDataBase()->Table<Packages::SQLiteDatabase::DatabasePrefs::UltimateKeyValue>();
        for (auto& r : *kvRows) keys.emplace_back(r->Key, r->Value.value_or(""));
        // Untimed, like the first SaveAll: from here on both sides replace existing rows instead
        // of inserting new ones.
        RawSave(raw, rows, keys);

        double saveMs = 0, commitMs = 0, rawMs = 0;
        // The raw save runs inside the loop too, so the benchmark's own time column covers both
        // sides; the game's save alone is in `save_ms`.
        for (auto _ : state) {
            auto start = Clock::now();
            save->SaveAll(1);
            auto end = Clock::now();
            saveMs += Ms(end - start);
            // `ownersDone` is stamped during the SaveAll just timed, so this is the tail of the
            // save after the owners' writes and is already part of `saveMs`.
            commitMs += Ms(end - owner->ownersDone);
            rawMs += RawSave(raw, rows, keys);
        }
        sqlite3_close(raw);
        const double n = static_cast<double>(state.iterations());
        state.counters["save_ms"] = saveMs / n;
        state.counters["commit_ms"] = commitMs / n;
        state.counters["raw_sqlite_ms"] = rawMs / n;
        // Dividing the totals equals dividing the averages: 3,000 ms over 2,000 ms in ten rounds
        // is 1.5, as is 300 over 200.
        state.counters["ratio"] = saveMs / rawMs;
        state.counters["keys"] = static_cast<double>(keys.size());
        // The handler holds references to `driver` and `registry`, so it is dropped while both
        // still exist.
        DataBaseManager::SetSerializerCreatedHandler(nullptr);
        SaveController::ResetForTests();
    }
    // Restored after the block, so the runtime and its components are torn down under the test
    // clock, and the folder is deleted last.
    Engine::Clock::SetSource(previousClock);
    Engine::Paths::Reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
