#pragma once
// The built game played on one data folder, run after run: scripts written into a temporary folder,
// the slot's key-value store read with SQLite, and the check that a run logged no error.
#include <sqlite3.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace Testing {

class SlotRun : public ::testing::Test {
protected:
    using Output = GameProcess::Output;

    std::string Data() const { return (temp.Path() / "data").string(); }
    std::string File(const std::string& name) const { return (temp.Path() / name).string(); }

    Output Play(const std::string& name, const std::string& text, const char* seed = "3") {
        std::ofstream(File(name)) << text;
        return game.Run({"--data-dir", Data(), "--seed", seed, "--script", File(name)});
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Slot 1's value of the key; none while the key is missing.
    std::optional<std::string> SlotKey(const std::string& key) {
        const std::string path = Data() + "/1VirerovOvozOzorizuz.db";
        sqlite3* db = nullptr;
        std::optional<std::string> value;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "select \"Value\" from \"UltimateKeyValue\" where \"Key\" = ?", -1, &st,
                                   nullptr) == SQLITE_OK) {
                sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(st) == SQLITE_ROW)
                    if (const unsigned char* t = sqlite3_column_text(st, 0)) value = reinterpret_cast<const char*>(t);
            }
            sqlite3_finalize(st);
        } else {
            ADD_FAILURE() << "cannot open " << path;
        }
        sqlite3_close(db);
        return value;
    }
    static void ExpectCleanLog(const Output& run) {
        EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("[exception]"), std::string::npos) << run.err;
        EXPECT_NE(run.out.find("log: 0 errors"), std::string::npos) << run.out;
    }

    TempDir temp;
    GameProcess game{ISLES_EXECUTABLE, temp.Str()};
};

}  // namespace Testing
