// A save of the reference scene (the frame benchmark's load: 1,000 world entities, a base of 300
// parts, 20 chests of 30 stacks, a full inventory and equipment): `SaveAll` with every owner of the
// game scene (items, crafts, buildings, the player, effects, the entities' components) against the
// same rows written with plain sqlite3 calls (per table a prepared insert-or-replace, all in one
// transaction, then commit) on another file in the same run (target: at most 1.3 times). The save
// also runs inside a frame, as the autosave and a scripted save do: the longest such frame is the
// longest frame a save blocks.
#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "ReferenceSceneBuilder.h"
#include "support/GameSession.h"

namespace {

using Clock = std::chrono::steady_clock;
using Patterns::SaveSystems::SaveController;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// One table's schema and rows, as read back from the slot.
struct Table {
    std::string name, create;
    int columns = 0;
    std::vector<std::vector<std::string>> rows;  // texts; sqlite3 converts them back by column affinity
    std::vector<std::vector<int>> types;
};

std::vector<Table> ReadTables(sqlite3* db) {
    std::vector<Table> tables;
    sqlite3_stmt* list = nullptr;
    sqlite3_prepare_v2(db, "select name, sql from sqlite_master where type = 'table' and name not like 'sqlite_%'", -1,
                       &list, nullptr);
    while (sqlite3_step(list) == SQLITE_ROW) {
        Table table;
        table.name = reinterpret_cast<const char*>(sqlite3_column_text(list, 0));
        table.create = reinterpret_cast<const char*>(sqlite3_column_text(list, 1));
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(db, ("select * from \"" + table.name + "\"").c_str(), -1, &rows, nullptr);
        table.columns = sqlite3_column_count(rows);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            std::vector<std::string> row;
            std::vector<int> types;
            for (int c = 0; c < table.columns; ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, c));
                row.emplace_back(text ? text : "");
                types.push_back(sqlite3_column_type(rows, c));
            }
            table.rows.push_back(std::move(row));
            table.types.push_back(std::move(types));
        }
        sqlite3_finalize(rows);
        tables.push_back(std::move(table));
    }
    sqlite3_finalize(list);
    return tables;
}

double RawSave(sqlite3* db, const std::vector<Table>& tables) {
    const auto start = Clock::now();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const Table& table : tables) {
        std::string sql = "INSERT OR REPLACE INTO \"" + table.name + "\" VALUES (";
        for (int c = 0; c < table.columns; ++c) sql += c ? ", ?" : "?";
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, (sql + ")").c_str(), -1, &insert, nullptr);
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            for (int c = 0; c < table.columns; ++c) {
                const std::string& value = table.rows[r][c];
                switch (table.types[r][c]) {
                    case SQLITE_NULL: sqlite3_bind_null(insert, c + 1); break;
                    case SQLITE_INTEGER: sqlite3_bind_int64(insert, c + 1, std::stoll(value)); break;
                    case SQLITE_FLOAT: sqlite3_bind_double(insert, c + 1, std::stod(value)); break;
                    default: sqlite3_bind_text(insert, c + 1, value.c_str(), -1, SQLITE_TRANSIENT);
                }
            }
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return Ms(Clock::now() - start);
}

void BM_SaveReferenceScene(benchmark::State& state) {
    Bench::GameSession session("save", 7);
    if (!session.Ready()) {
        state.SkipWithError(("the game did not reach the player: " + session.Problem()).c_str());
        return;
    }
    Engine::Runtime& runtime = session.Runtime();
    Content::Scenes::ReferenceSceneBuilder::Build();
    for (int i = 0; i < 3; ++i) runtime.Step(Bench::GameSession::FrameDelta);
    const int slot = SaveController::GlobalSaveId();
    SaveController::Instance()->SaveAll(slot);  // the first save creates the rows

    // The floor: the slot's tables and rows, written again on a file of the same schema.
    const auto slotPath = session.Folder() / Game::DataBase::DataBaseManager::GetGameDataBaseName(slot);
    sqlite3* slotDb = nullptr;
    sqlite3_open_v2(slotPath.string().c_str(), &slotDb, SQLITE_OPEN_READONLY, nullptr);
    const std::vector<Table> tables = ReadTables(slotDb);
    sqlite3_close(slotDb);
    sqlite3* raw = nullptr;
    sqlite3_open((session.Folder() / "raw.db").string().c_str(), &raw);
    std::size_t rows = 0;
    for (const Table& table : tables) {
        sqlite3_exec(raw, table.create.c_str(), nullptr, nullptr, nullptr);
        rows += table.rows.size();
    }
    RawSave(raw, tables);

    double saveMs = 0, rawMs = 0, longestFrame = 0;
    int saved = 0;
    const int errorsBefore = session.errorCount;
    for (auto _ : state) {
        const auto start = Clock::now();
        SaveController::Instance()->SaveAll(slot);
        saveMs += Ms(Clock::now() - start);
        saved += SaveController::LastSaveResult() && SaveController::LastSaveResult()->saved;
        rawMs += RawSave(raw, tables);
        // The same save inside a frame: what the frame's other work and the save cost together.
        const auto token = runtime.AddPhaseHandler(Engine::FramePhase::Routines,
                                                   [slot] { SaveController::Instance()->SaveAll(slot); });
        const auto frameStart = Clock::now();
        runtime.Step(Bench::GameSession::FrameDelta);
        longestFrame = std::max(longestFrame, Ms(Clock::now() - frameStart));
        runtime.RemovePhaseHandler(token);
    }
    sqlite3_close(raw);
    if (session.errorCount > errorsBefore || saved != static_cast<int>(state.iterations()))
        state.SkipWithError(("a save failed: " + session.Problem()).c_str());
    const double n = static_cast<double>(state.iterations());
    state.counters["save_ms"] = saveMs / n;
    state.counters["raw_sqlite_ms"] = rawMs / n;
    state.counters["ratio"] = saveMs / rawMs;
    state.counters["longest_frame_ms"] = longestFrame;
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["tables"] = static_cast<double>(tables.size());
}
BENCHMARK(BM_SaveReferenceScene)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
