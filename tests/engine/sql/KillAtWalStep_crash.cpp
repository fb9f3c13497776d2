// Stops one commit into a write-ahead log, and the checkpoint a second thread runs after it, at each
// durable step the kill tests' file system counts (tests/programs/StopAtSync.h): after every stop the
// database is whole and holds the save before the commit or the one it wrote, never a mix; a stop
// after the commit frame's header and before its page finds the save before, one after its page the
// new save, and so does every stop after the commit returned; the checkpoint's steps on the second
// thread are counted and stopped at too.
#include <signal.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace {

constexpr int kRows = 300;      // several pages, so the commit writes several frames
constexpr int kMostSteps = 60;  // far more than the commit and its checkpoint take

struct Held {
    std::string integrity = "<not read>";
    int rows = 0, saves = 0, save = 0;
};

// Opens the database as the next run would (recovering the log) and reads it in one query.
Held Read(const std::string& path) {
    Held held;
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    const char* sql =
        "select (select integrity_check from pragma_integrity_check), count(*), count(distinct Save), max(Save) "
        "from Saved";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK || sqlite3_step(st) != SQLITE_ROW) {
        held.integrity = "<error: " + std::string(sqlite3_errmsg(db)) + ">";
    } else {
        const unsigned char* integrity = sqlite3_column_text(st, 0);
        held.integrity = integrity ? reinterpret_cast<const char*>(integrity) : "<null>";
        held.rows = sqlite3_column_int(st, 1);
        held.saves = sqlite3_column_int(st, 2);
        held.save = sqlite3_column_int(st, 3);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return held;
}

TEST(KillAtWalStep, EveryStopOfACommitAndItsCheckpointOnAnotherThreadLeavesTheSaveBeforeOrTheNewOne) {
    Testing::TempDir temp;
    const std::string path = temp.Str() + "/slot.db";
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        const std::string make =
            "pragma journal_mode=WAL; create table Saved(Id integer primary key, Save, Payload);"
            "with recursive n(i) as (select 1 union all select i + 1 from n where i < " +
            std::to_string(kRows) + ") insert into Saved select i, 1, printf('%.*c', 100, 'a') from n";
        ASSERT_EQ(sqlite3_exec(db, make.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    Testing::GameProcess probe{ISLES_WALSTEPS_EXECUTABLE, temp.Str()};
    const std::regex stopped("stopping at step (\\d+) \\(([^)]+)\\)");

    int held = 1;
    std::map<std::string, int> stopsBy;  // kind of step -> stops
    int older = 0, newer = 0, inCheckpoint = 0, steps = 0;
    for (int stop = 1; stop <= kMostSteps && steps == 0; ++stop) {
        SCOPED_TRACE("stopped at step " + std::to_string(stop));
        probe.SetEnv("ISLES_STOP_AT_SYNC", std::to_string(stop));
        const auto run = probe.Run({path});
        std::smatch line;
        if (run.code == 0) {
            const std::regex counted("steps (\\d+)");
            ASSERT_TRUE(std::regex_search(run.out, line, counted)) << run.out;
            steps = std::stoi(line[1]);
            EXPECT_LT(steps, stop) << run.out;
            EXPECT_EQ(Read(path).save, held + 1) << "the run that was not stopped saved";
            break;
        }
        ASSERT_EQ(run.code, 128 + SIGKILL) << run.out << run.err;
        ASSERT_TRUE(std::regex_search(run.out, line, stopped)) << run.out;
        EXPECT_EQ(std::stoi(line[1]), stop);
        const std::string kind = line[2];
        ++stopsBy[kind];

        const Held now = Read(path);
        EXPECT_EQ(now.integrity, "ok");
        EXPECT_EQ(now.rows, kRows);
        EXPECT_EQ(now.saves, 1) << "rows of two saves";
        ASSERT_TRUE(now.save == held || now.save == held + 1) << "held " << held << ", then " << now.save;
        const bool committed = run.out.find("committed") != std::string::npos;
        if (kind == "commit frame header") {
            EXPECT_EQ(now.save, held) << "the commit without its page";
        }
        if (kind == "commit frame page" || committed) {
            EXPECT_EQ(now.save, held + 1) << kind << "\n" << run.out;
        }
        if (committed && run.out.find("checkpointed") == std::string::npos) ++inCheckpoint;
        (now.save == held ? older : newer) += 1;
        held = now.save;
    }
    EXPECT_GT(steps, 0) << "the commit and its checkpoint took more than " << kMostSteps << " steps";
    EXPECT_EQ(stopsBy["commit frame header"], 1);
    EXPECT_EQ(stopsBy["commit frame page"], 1);
    EXPECT_GT(stopsBy["sync"], 0);
    EXPECT_GT(older, 0);
    EXPECT_GT(newer, 0);
    EXPECT_GT(inCheckpoint, 0) << "no step of the checkpoint on the second thread was counted";
}

}  // namespace
