// Data-layer costs over the game's own item rows.
//
// Write<ItemRecord> of N rows plus the commit, paired in the same loop with the same inserts through
// raw prepared sqlite3 statements on an identical file (the reported time is the Write side; the
// counters give the raw side and write/raw). Target: write/raw at most 1.3 at 2,000 to 200,000
// rows, into a fresh table and into a table whose cache already holds the rows (the save case).
// Then Table<T>() from the cache, GetRecord<T> over 20,000 cached rows, and a table load.
// Checked (--checked, bench/support/Checked.h): the cached write over the raw inserts at 20,000 rows.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "CommonCode/Packages/SQLiteDatabase/DataService.h"
#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "support/Checked.h"

using Game::DataBase::Classes::ItemRecord;
using Packages::SQLiteDatabase::DataService;
using Packages::SQLiteDatabase::TableList;

namespace {

std::string Folder() {
    static const std::string dir = [] {
        auto p = std::filesystem::temp_directory_path() / ("isles-bench-sql-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p.string();
    }();
    return dir;
}

TableList<ItemRecord> MakeRows(int count) {
    TableList<ItemRecord> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto r = std::make_shared<ItemRecord>(11000000 + i % 500, "Item " + std::to_string(i % 500), i % 30 + 1,
                                              i / 100, i % 100, i % 7);
        r->SetSlotLimit(30);
        rows.push_back(std::move(r));
    }
    return rows;
}

std::string FreshFile(const std::string& name) {
    std::string path = Folder() + "/" + name;
    std::filesystem::remove(path);
    std::filesystem::remove(path + "-journal");
    return path;
}

// A file with the empty item table, or (filled) one that already holds `rows`; made once per size.
const std::string& Template(const TableList<ItemRecord>& rows, bool filled) {
    static std::map<std::pair<std::size_t, bool>, std::string> made;
    auto& path = made[{rows.size(), filled}];
    if (path.empty()) {
        path = FreshFile("template-" + std::to_string(rows.size()) + (filled ? "-filled.db" : "-empty.db"));
        DataService db(path, false, true);
        db.CreateTable<ItemRecord>();
        if (filled) db.Write<ItemRecord>(rows);
        db.CommitTransactions();
    }
    return path;
}

std::string CopyOf(const std::string& from, const std::string& name) {
    std::string path = FreshFile(name);
    std::filesystem::copy_file(from, path);
    return path;
}

void RawInsertsAndCommit(sqlite3* h, const TableList<ItemRecord>& rows) {
    sqlite3_exec(h, "begin transaction", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h,
                       "insert OR REPLACE into \"ItemRecord\"(\"ComplexId\",\"HandlerId\",\"SlotId\",\"SlotLimit\","
                       "\"Durability\",\"Id\",\"Name\",\"Count\") values (?,?,?,?,?,?,?,?)",
                       -1, &s, nullptr);
    for (auto& r : rows) {
        sqlite3_reset(s);
        const std::string key = r->ComplexId();
        const std::string name = r->Name();
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(s, 2, r->HandlerId());
        if (r->SlotId())
            sqlite3_bind_int(s, 3, *r->SlotId());
        else
            sqlite3_bind_null(s, 3);
        sqlite3_bind_int(s, 4, r->SlotLimit());
        sqlite3_bind_int(s, 5, r->Durability());
        sqlite3_bind_int(s, 6, r->Id());
        sqlite3_bind_text(s, 7, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(s, 8, r->Count());
        sqlite3_step(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(h, "commit", nullptr, nullptr, nullptr);
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}
double Cpu() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The times of one Write<T> with its commit and of the same raw inserts with theirs.
struct WriteAndRaw {
    double write = 0, raw = 0;        // wall
    double writeCpu = 0, rawCpu = 0;  // this thread's processor time
};

// Write<T> and the raw inserts on two copies of the same file, the raw side first when `rawFirst`.
WriteAndRaw WriteAgainstRawOnce(const TableList<ItemRecord>& rows, const std::string& from, bool cached,
                                bool rawFirst) {
    WriteAndRaw times;
    const std::string writePath = CopyOf(from, "write.db");
    const std::string rawPath = CopyOf(from, "raw.db");
    auto db = std::make_unique<DataService>(writePath, false, true);
    db->CreateTable<ItemRecord>();
    if (cached) db->Table<ItemRecord>();  // the cache holds the stored rows, as after a load
    sqlite3* h = nullptr;
    sqlite3_open_v2(rawPath.c_str(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
    auto runRaw = [&] {
        const auto t = std::chrono::steady_clock::now();
        const double c = Cpu();
        RawInsertsAndCommit(h, rows);
        times.raw = Seconds(t);
        times.rawCpu = Cpu() - c;
    };
    if (rawFirst) runRaw();
    const auto t = std::chrono::steady_clock::now();
    const double c = Cpu();
    db->Write<ItemRecord>(rows);
    db->CommitTransactions();
    times.write = Seconds(t);
    times.writeCpu = Cpu() - c;
    if (!rawFirst) runRaw();
    sqlite3_close_v2(h);
    return times;
}

void WriteAgainstRaw(benchmark::State& state, bool cached) {
    const auto rows = MakeRows(static_cast<int>(state.range(0)));
    const std::string& from = Template(rows, cached);
    double write = 0, raw = 0, wc = 0, rc = 0;
    bool rawFirst = false;
    for (auto _ : state) {
        const WriteAndRaw times = WriteAgainstRawOnce(rows, from, cached, rawFirst);
        rawFirst = !rawFirst;
        write += times.write;
        raw += times.raw;
        wc += times.writeCpu;
        rc += times.rawCpu;
        state.SetIterationTime(times.write);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    const double n = static_cast<double>(state.iterations());
    state.counters["raw_ms"] = raw / n * 1000.0;
    state.counters["write_per_raw"] = raw > 0 ? write / raw : 0.0;
    state.counters["cpu_write_per_raw"] = rc > 0 ? wc / rc : 0.0;
}

void BM_WriteIntoFreshTable(benchmark::State& state) { WriteAgainstRaw(state, false); }
void BM_WriteIntoCachedTable(benchmark::State& state) { WriteAgainstRaw(state, true); }

// Checked: Write<T> of 20,000 rows into a cached table (the save case) over the raw inserts, in
// processor time (a disk that other programs load stalls the commits, not the processor), the median
// of five pairs taking turns going first.
// The margin holds in the dev build too, where the sanitizers slow the mapper's side and not the
// uninstrumented sqlite3 library (1.5 there, 1.16 in release); a merge that scanned the cached list
// for each row would compare 10,000 rows a row here.
constexpr double kWriteMargin = 4.0;
void BM_RatioCachedWrite(benchmark::State& state) {
    const auto rows = MakeRows(20000);
    const std::string& from = Template(rows, true);
    for (auto _ : state) {
        std::vector<double> ratios;
        for (int pair = 0; pair < 5; ++pair) {
            const WriteAndRaw times = WriteAgainstRawOnce(rows, from, true, pair % 2 == 1);
            ratios.push_back(times.writeCpu / times.rawCpu);
        }
        Checked::Ratio(state, "cpu_write_over_raw", Checked::Median(ratios), 1.15, kWriteMargin);
    }
}

constexpr int kReadRows = 20000;

struct Loaded {
    std::unique_ptr<DataService> db;
    Loaded() {
        db = std::make_unique<DataService>(CopyOf(Template(MakeRows(kReadRows), true), "read.db"), false, true);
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
            l.db->GetRecord<ItemRecord>([](const ItemRecord& r) { return r.HandlerId() == 199 && r.SlotId() == 99; }));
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

BENCHMARK(BM_WriteIntoFreshTable)->Arg(2000)->Arg(20000)->Arg(200000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteIntoCachedTable)->Arg(2000)->Arg(20000)->Arg(200000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableFromCache);
BENCHMARK(BM_GetRecordOver20000Rows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableLoadOf20000Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RatioCachedWrite)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    Engine::Debug::SetFilter(Engine::LogLevel::Error);  // no per-call info lines in the figures
    const int code = Checked::Main(argc, argv);
    std::filesystem::remove_all(Folder());
    return code;
}
