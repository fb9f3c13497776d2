// A save of the reference scene (the frame benchmark's load: 1,000 world entities, a base of 300
// parts, 20 chests of 30 stacks, a full inventory and equipment): `SaveAll` with every owner of the
// game scene (items, crafts, buildings, the player, effects, the entities' components) against the
// same rows written with plain sqlite3 calls (per table a prepared insert-or-replace, all in one
// transaction, then commit) on a copy of the slot in the same run (target: at most 1.3 times, the
// ratio of the medians). "The same rows": a probe save records which rows its owners change (the
// slot connection's update hook), and the raw side writes those rows as the save left them (and
// deletes those it deleted); both sides report the rows they change per save
// (sqlite3_total_changes64) and take turns going first. The save also runs inside a frame, as the
// autosave and a scripted save do: the longest such frame is the longest frame a save blocks.
// Checked (--checked, bench/support/Checked.h): the save over the raw save in processor time.
#include <sqlite3.h>
#include <time.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "ReferenceSceneBuilder.h"
#include "support/Checked.h"
#include "support/GameSession.h"

namespace {

using Clock = std::chrono::steady_clock;
using Patterns::SaveSystems::SaveController;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The rows of one table a save changed: those still there as the save left them (texts, converted
// back by column affinity, with their types), and the row ids it deleted.
struct Changed {
    std::string name;
    int columns = 0;
    std::vector<std::string> columnNames;
    std::vector<sqlite3_int64> ids;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::vector<int>> types;
    std::vector<sqlite3_int64> deleted;
};

// Row ids the slot connection changed while the hook was set, per table.
struct ChangeLog {
    std::map<std::string, std::set<sqlite3_int64>> rows;
    static void Hook(void* self, int, const char*, const char* table, sqlite3_int64 id) {
        static_cast<ChangeLog*>(self)->rows[table].insert(id);
    }
};

std::vector<Changed> ReadChanged(sqlite3* db, const ChangeLog& log) {
    std::vector<Changed> tables;
    for (const auto& [name, ids] : log.rows) {
        Changed table;
        table.name = name;
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(db, ("select rowid, * from \"" + name + "\" where rowid = ?").c_str(), -1, &row, nullptr);
        table.columns = sqlite3_column_count(row) - 1;
        for (int c = 0; c < table.columns; ++c) table.columnNames.emplace_back(sqlite3_column_name(row, c + 1));
        for (sqlite3_int64 id : ids) {
            sqlite3_bind_int64(row, 1, id);
            if (sqlite3_step(row) == SQLITE_ROW) {
                std::vector<std::string> values;
                std::vector<int> types;
                for (int c = 0; c < table.columns; ++c) {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, c + 1));
                    values.emplace_back(text ? text : "");
                    types.push_back(sqlite3_column_type(row, c + 1));
                }
                table.ids.push_back(id);
                table.rows.push_back(std::move(values));
                table.types.push_back(std::move(types));
            } else {
                table.deleted.push_back(id);
            }
            sqlite3_reset(row);
        }
        sqlite3_finalize(row);
        tables.push_back(std::move(table));
    }
    return tables;
}

double RawSave(sqlite3* db, const std::vector<Changed>& tables) {
    const auto start = Clock::now();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const Changed& table : tables) {
        std::string sql = "INSERT OR REPLACE INTO \"" + table.name + "\" (rowid";
        for (const std::string& c : table.columnNames) sql += ", \"" + c + "\"";
        sql += ") VALUES (?";
        for (int c = 0; c < table.columns; ++c) sql += ", ?";
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, (sql + ")").c_str(), -1, &insert, nullptr);
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            sqlite3_bind_int64(insert, 1, table.ids[r]);
            for (int c = 0; c < table.columns; ++c) {
                const std::string& value = table.rows[r][static_cast<std::size_t>(c)];
                switch (table.types[r][static_cast<std::size_t>(c)]) {
                    case SQLITE_NULL: sqlite3_bind_null(insert, c + 2); break;
                    case SQLITE_INTEGER: sqlite3_bind_int64(insert, c + 2, std::stoll(value)); break;
                    case SQLITE_FLOAT: sqlite3_bind_double(insert, c + 2, std::stod(value)); break;
                    default: sqlite3_bind_text(insert, c + 2, value.c_str(), -1, SQLITE_TRANSIENT);
                }
            }
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        if (!table.deleted.empty()) {
            sqlite3_stmt* erase = nullptr;
            sqlite3_prepare_v2(db, ("DELETE FROM \"" + table.name + "\" WHERE rowid = ?").c_str(), -1, &erase, nullptr);
            for (sqlite3_int64 id : table.deleted) {
                sqlite3_bind_int64(erase, 1, id);
                sqlite3_step(erase);
                sqlite3_reset(erase);
            }
            sqlite3_finalize(erase);
        }
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return Ms(Clock::now() - start);
}

sqlite3* SlotHandle() { return Game::DataBase::DataBaseManager::GameDataBase()->Connection()->Handle(); }

double CpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

// The game with the reference scene saved once, and the raw side: a copy of the slot and the rows
// a save of it changes (recorded by a probe save).
class SaveAgainstRaw {
public:
    explicit SaveAgainstRaw(const std::string& name) : session(name, 7) {
        if (!session.Ready()) {
            problem = "the game did not reach the player: " + session.Problem();
            return;
        }
        Content::Scenes::ReferenceSceneBuilder::Build();
        for (int i = 0; i < 3; ++i) session.Runtime().Step(Bench::GameSession::FrameDelta);
        slot = SaveController::GlobalSaveId();
        SaveController::Instance()->SaveAll(slot);  // the first save creates the rows

        const auto slotPath = session.Folder() / Game::DataBase::DataBaseManager::GetGameDataBaseName(slot);
        sqlite3_open((session.Folder() / "raw.db").string().c_str(), &raw);
        ChangeLog log;
        sqlite3_update_hook(SlotHandle(), &ChangeLog::Hook, &log);
        SaveController::Instance()->SaveAll(slot);
        sqlite3_update_hook(SlotHandle(), nullptr, nullptr);
        sqlite3* slotDb = nullptr;
        sqlite3_open_v2(slotPath.string().c_str(), &slotDb, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_backup* copy = sqlite3_backup_init(raw, "main", slotDb, "main");
        sqlite3_backup_step(copy, -1);
        sqlite3_backup_finish(copy);
        tables = ReadChanged(slotDb, log);
        sqlite3_close(slotDb);
        for (const Changed& table : tables) rows += table.rows.size() + table.deleted.size();
        RawSave(raw, tables);
        errorsBefore = session.errorCount;
    }
    ~SaveAgainstRaw() {
        if (raw) sqlite3_close(raw);
    }
    SaveAgainstRaw(const SaveAgainstRaw&) = delete;
    SaveAgainstRaw& operator=(const SaveAgainstRaw&) = delete;

    // One save and one raw save of the same rows, the raw one first when `rawFirst`.
    struct Pair {
        double saveMs = 0, rawMs = 0, saveCpuMs = 0, rawCpuMs = 0;
        std::int64_t saveChanges = 0, rawChanges = 0;
        bool saved = false;
    };
    Pair Once(bool rawFirst) {
        Pair pair;
        auto timedSave = [&] {
            const std::int64_t before = sqlite3_total_changes64(SlotHandle());
            const auto start = Clock::now();
            const double cpu = CpuMs();
            SaveController::Instance()->SaveAll(slot);
            pair.saveCpuMs = CpuMs() - cpu;
            pair.saveMs = Ms(Clock::now() - start);
            pair.saveChanges = sqlite3_total_changes64(SlotHandle()) - before;
            pair.saved = SaveController::LastSaveResult() && SaveController::LastSaveResult()->saved;
        };
        auto timedRaw = [&] {
            const std::int64_t before = sqlite3_total_changes64(raw);
            const double cpu = CpuMs();
            pair.rawMs = RawSave(raw, tables);
            pair.rawCpuMs = CpuMs() - cpu;
            pair.rawChanges = sqlite3_total_changes64(raw) - before;
        };
        if (rawFirst) timedRaw();
        timedSave();
        if (!rawFirst) timedRaw();
        return pair;
    }
    // Why the saves cannot be trusted: an error logged since the set-up, or a save not saved.
    std::string Failed(int saved, int saves) const {
        if (session.errorCount > errorsBefore || saved != saves) return "a save failed: " + session.Problem();
        return {};
    }

    Bench::GameSession session;
    std::string problem;  // the set-up's, when it failed
    int slot = 0;
    sqlite3* raw = nullptr;
    std::vector<Changed> tables;
    std::size_t rows = 0;

private:
    int errorsBefore = 0;
};

void BM_SaveReferenceScene(benchmark::State& state) {
    SaveAgainstRaw bench("save");
    if (!bench.problem.empty()) {
        state.SkipWithError(bench.problem.c_str());
        return;
    }
    Engine::Runtime& runtime = bench.session.Runtime();
    const int slot = bench.slot;
    std::vector<double> saveMs, rawMs;
    double longestFrame = 0;
    std::int64_t saveChanges = 0, rawChanges = 0;
    int saved = 0;
    bool rawFirst = false;
    for (auto _ : state) {
        const SaveAgainstRaw::Pair pair = bench.Once(rawFirst);
        rawFirst = !rawFirst;
        saveMs.push_back(pair.saveMs);
        rawMs.push_back(pair.rawMs);
        saveChanges += pair.saveChanges;
        rawChanges += pair.rawChanges;
        saved += pair.saved;
        // The same save inside a frame: what the frame's other work and the save cost together.
        const auto token = runtime.AddPhaseHandler(Engine::FramePhase::Routines,
                                                   [slot] { SaveController::Instance()->SaveAll(slot); });
        const auto frameStart = Clock::now();
        runtime.Step(Bench::GameSession::FrameDelta);
        longestFrame = std::max(longestFrame, Ms(Clock::now() - frameStart));
        runtime.RemovePhaseHandler(token);
    }
    if (const std::string failed = bench.Failed(saved, static_cast<int>(state.iterations())); !failed.empty())
        state.SkipWithError(failed.c_str());
    const double n = static_cast<double>(state.iterations());
    const double save = Checked::Median(saveMs), floor = Checked::Median(rawMs);
    state.counters["save_ms"] = save;
    state.counters["raw_sqlite_ms"] = floor;
    state.counters["ratio"] = floor > 0 ? save / floor : 0.0;
    state.counters["save_changes"] = static_cast<double>(saveChanges) / n;
    state.counters["raw_changes"] = static_cast<double>(rawChanges) / n;
    state.counters["longest_frame_ms"] = longestFrame;
    state.counters["rows"] = static_cast<double>(bench.rows);
    state.counters["tables"] = static_cast<double>(bench.tables.size());
}
BENCHMARK(BM_SaveReferenceScene)->Unit(benchmark::kMillisecond)->Iterations(10);

// Checked: the save over the raw save of the same rows in processor time (a disk that other programs
// load stalls both commits by chance, not by cost), the median of five pairs taking turns going first.
// The sanitizers of the dev build slow the game's side and not the uninstrumented sqlite3 library
// (6.5-7.2 there, 1.7 in release): each build has its margin.
constexpr double kSaveMargin = Checked::kSanitized ? 15.0 : 4.0;
void BM_RatioSaveReferenceScene(benchmark::State& state) {
    SaveAgainstRaw bench("save-checked");
    if (!bench.problem.empty()) {
        Checked::Unmeasured(state, bench.problem);
        return;
    }
    for (auto _ : state) {
        std::vector<double> ratios;
        std::int64_t saveChanges = 0, rawChanges = 0;
        int saved = 0;
        for (int pair = 0; pair < 5; ++pair) {
            const SaveAgainstRaw::Pair times = bench.Once(pair % 2 == 1);
            saved += times.saved;
            ratios.push_back(times.saveCpuMs / times.rawCpuMs);
            saveChanges += times.saveChanges;
            rawChanges += times.rawChanges;
        }
        state.counters["save_changes"] = static_cast<double>(saveChanges) / 5;
        state.counters["raw_changes"] = static_cast<double>(rawChanges) / 5;
        if (const std::string failed = bench.Failed(saved, 5); !failed.empty()) Checked::Unmeasured(state, failed);
        Checked::Ratio(state, "cpu_save_over_raw", Checked::Median(ratios), 1.3, kSaveMargin);
    }
}
BENCHMARK(BM_RatioSaveReferenceScene)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return Checked::Main(argc, argv); }
