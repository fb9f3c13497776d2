// Data-layer costs: Write<T> of 20,000 item rows in one transaction plus the commit, against the
// same inserts through raw prepared sqlite3 statements; Table<T>() from the cache; GetRecord<T> over
// 20,000 cached rows.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "CommonCode/Packages/SQLiteDatabase/DataService.h"
#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "engine/types/TypeRegistry.h"

namespace BenchRows {

struct ItemBase {
    std::int32_t Id = 0;
    std::string Name;
    std::int32_t Count = 0;
};
ENGINE_TYPE(ItemBase, "BenchRows.ItemBase")
    .Field("Id", &ItemBase::Id)
    .Field("Name", &ItemBase::Name)
    .Field("Count", &ItemBase::Count);

struct ItemRecord : ItemBase {
    std::string ComplexId;
    std::int32_t HandlerId = 0;
    std::optional<std::int32_t> SlotId;
    std::int32_t SlotLimit = 30;
    std::int32_t Durability = 0;
    bool operator==(const ItemRecord& o) const { return ComplexId == o.ComplexId; }
};
ENGINE_TYPE(ItemRecord, "BenchRows.ItemRecord")
    .Base<ItemBase>()
    .Field("ComplexId", &ItemRecord::ComplexId)
    .With(Packages::SQLiteDatabase::PrimaryKeyAttribute{})
    .Field("HandlerId", &ItemRecord::HandlerId)
    .Field("SlotId", &ItemRecord::SlotId)
    .Field("SlotLimit", &ItemRecord::SlotLimit)
    .Field("Durability", &ItemRecord::Durability);

}  // namespace BenchRows

using BenchRows::ItemRecord;
using Packages::SQLiteDatabase::DataService;
using Packages::SQLiteDatabase::TableList;

namespace {

constexpr int kRows = 20000;

std::string Folder() {
    static const std::string dir = [] {
        auto p = std::filesystem::temp_directory_path() / ("isles-bench-sql-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p.string();
    }();
    return dir;
}

TableList<ItemRecord> MakeRows() {
    TableList<ItemRecord> rows;
    for (int i = 0; i < kRows; ++i) {
        auto r = std::make_shared<ItemRecord>();
        r->Id = 11000000 + i % 500;
        r->Name = "Item " + std::to_string(i % 500);
        r->Count = i % 30 + 1;
        r->HandlerId = i / 100;
        r->SlotId = i % 100;
        r->ComplexId = std::to_string(r->HandlerId) + "_" + std::to_string(*r->SlotId);
        r->Durability = i % 7;
        rows.push_back(std::move(r));
    }
    return rows;
}

std::string FreshFile(const char* name) {
    std::string path = Folder() + "/" + name;
    std::filesystem::remove(path);
    std::filesystem::remove(path + "-journal");
    return path;
}

void BM_WriteItemRowsAndCommit(benchmark::State& state) {
    const auto rows = MakeRows();
    for (auto _ : state) {
        state.PauseTiming();
        auto path = FreshFile("write.db");
        auto db = std::make_unique<DataService>(path, false, true);
        db->CreateTable<ItemRecord>();
        state.ResumeTiming();
        db->Write<ItemRecord>(rows);
        db->CommitTransactions();
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_RawPreparedInsertsAndCommit(benchmark::State& state) {
    const auto rows = MakeRows();
    for (auto _ : state) {
        state.PauseTiming();
        auto path = FreshFile("raw.db");
        {
            auto db = std::make_unique<DataService>(path, false, true);
            db->CreateTable<ItemRecord>();
        }
        sqlite3* h = nullptr;
        sqlite3_open_v2(path.c_str(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
        state.ResumeTiming();
        sqlite3_exec(h, "begin transaction", nullptr, nullptr, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(h,
                           "insert OR REPLACE into \"ItemRecord\"(\"ComplexId\",\"HandlerId\",\"SlotId\",\"SlotLimit\","
                           "\"Durability\",\"Id\",\"Name\",\"Count\") values (?,?,?,?,?,?,?,?)",
                           -1, &s, nullptr);
        for (auto& r : rows) {
            sqlite3_reset(s);
            sqlite3_bind_text(s, 1, r->ComplexId.data(), static_cast<int>(r->ComplexId.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(s, 2, r->HandlerId);
            if (r->SlotId)
                sqlite3_bind_int(s, 3, *r->SlotId);
            else
                sqlite3_bind_null(s, 3);
            sqlite3_bind_int(s, 4, r->SlotLimit);
            sqlite3_bind_int(s, 5, r->Durability);
            sqlite3_bind_int(s, 6, r->Id);
            sqlite3_bind_text(s, 7, r->Name.data(), static_cast<int>(r->Name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(s, 8, r->Count);
            sqlite3_step(s);
        }
        sqlite3_finalize(s);
        sqlite3_exec(h, "commit", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_close_v2(h);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

struct Loaded {
    std::unique_ptr<DataService> db;
    Loaded() {
        auto path = FreshFile("read.db");
        db = std::make_unique<DataService>(path, false, true);
        db->CreateTable<ItemRecord>();
        db->Write<ItemRecord>(MakeRows());
        db->CommitTransactions();
        db->DeleteCache<ItemRecord>();
        db->Table<ItemRecord>();
    }
};

void BM_TableFromCache(benchmark::State& state) {
    Loaded l;
    for (auto _ : state) benchmark::DoNotOptimize(l.db->Table<ItemRecord>());
}

void BM_GetRecordOver20000Rows(benchmark::State& state) {
    Loaded l;
    for (auto _ : state) {
        // The last row: a full scan of the cached list.
        benchmark::DoNotOptimize(
            l.db->GetRecord<ItemRecord>([](const ItemRecord& r) { return r.HandlerId == 199 && r.SlotId == 99; }));
    }
}

void BM_TableLoadOf20000Rows(benchmark::State& state) {
    Loaded l;
    for (auto _ : state) {
        l.db->DeleteCache<ItemRecord>();
        benchmark::DoNotOptimize(l.db->Table<ItemRecord>());
    }
}

}  // namespace

BENCHMARK(BM_WriteItemRowsAndCommit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawPreparedInsertsAndCommit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableFromCache);
BENCHMARK(BM_GetRecordOver20000Rows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableLoadOf20000Rows)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    Engine::Debug::SetFilter(Engine::LogLevel::Error);  // no per-call info lines in the figures
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(Folder());
    return 0;
}
