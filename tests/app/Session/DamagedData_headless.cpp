// The game on a machine whose stored data got damaged or whose disk filled up: damaged files are set
// aside and the game plays on; a save that could not be written is never counted as one.
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/DamagedFiles.h"
#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace {

using Output = Testing::GameProcess::Output;

constexpr const char* kSlot = "1VirerovOvozOzorizuz.db";
constexpr const char* kIntoTheGameAndOut =
    "choose incognito\nchoose slot 1\naccept privacy\nclick Canvas/Menu/Play\nwait until scene GameScene\n"
    "wait 1s\nquit\n";

// One answer of an SQL query on a database file (opened for writing, so a journal left by a kill
// is rolled back first, as the game would).
std::string Scalar(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string value = "<error>";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            value = t ? reinterpret_cast<const char*>(t) : "<null>";
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return value;
}

int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

class DamagedData : public ::testing::Test {
protected:
    std::string Data() const { return (temp.Path() / "data").string(); }
    std::string Script() {
        const auto path = temp.Path() / "session.txt";
        if (!std::filesystem::exists(path)) std::ofstream(path) << kIntoTheGameAndOut;
        return path.string();
    }
    Output Play(Testing::GameProcess& program) { return program.Run({"--data-dir", Data(), "--script", Script()}); }

    Testing::TempDir temp;
    Testing::GameProcess game{ISLES_EXECUTABLE, temp.Str()};
};

// Every kind of damaged stored file: the run goes on (exit 0) with an error line, the damaged bytes
// are kept beside the file, and the next run plays the slot.
TEST_F(DamagedData, ADamagedStoredFileIsSetAsideAndTheGamePlaysOn) {
    struct Case {
        std::string kind;
        std::string file;  // in the data folder
        std::string line;  // in the run's log
        std::function<void(const std::string& path)> damage;
        bool playedBefore;  // a sound run comes first (the design data is only checked once stored)
    };
    std::vector<Case> cases;
    for (const Testing::DamagedSlot& slot : Testing::DamagedSlots())
        cases.push_back({"slot: " + slot.kind, kSlot, "[DataBaseManager] The game database", slot.make, false});
    for (const char* prefs : {"{\"format\":1}", "null", "[\"isles-device-prefs\",1]"})
        cases.push_back({std::string("preferences: ") + prefs, "device-prefs.json", "Preferences file",
                         [prefs](const std::string& path) { std::ofstream(path) << prefs; }, false});
    cases.push_back({"design data: random bytes", "BalanceUltimate.db", "[BalanceLoader] -> The design data",
                     Testing::DamagedSlots().front().make, true});
    // A copy left by an older build, which lacked a table the game reads now.
    cases.push_back({"design data: a table missing", "BalanceUltimate.db", "[BalanceLoader] -> The design data",
                     [](const std::string& path) {
                         const char* content = std::getenv("ISLES_CONTENT_DIR");
                         ASSERT_NE(content, nullptr) << "ISLES_CONTENT_DIR is not set";
                         std::filesystem::copy_file(std::string(content) + "/BalanceUltimate.db", path);
                         Scalar(path, "drop table LevelDot");
                         ASSERT_EQ(Scalar(path, "select count(*) from sqlite_master where name = 'LevelDot'"), "0");
                     },
                     true});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::filesystem::remove_all(Data());
        std::filesystem::create_directories(Data());
        if (c.playedBefore) {
            ASSERT_EQ(Play(game).code, 0);
        }
        const std::string path = Data() + "/" + c.file;
        std::filesystem::remove(path);
        c.damage(path);
        const std::string bytes = Testing::FileBytes(path);

        const Output damaged = Play(game);
        EXPECT_EQ(damaged.code, 0) << damaged.out << damaged.err;
        EXPECT_NE(damaged.err.find("[error] " + c.line), std::string::npos) << damaged.err;
        EXPECT_NE(damaged.err.find("set aside as " + path + ".corrupt"), std::string::npos) << damaged.err;
        EXPECT_EQ(Testing::FileBytes(path + ".corrupt"), bytes);
        EXPECT_NE(damaged.out.find("saves: 1 (0 autosaves), 0 failed"), std::string::npos) << damaged.out;

        const Output next = Play(game);
        EXPECT_EQ(next.code, 0) << next.out << next.err;
        EXPECT_NE(next.out.find("slot: 1 (played before, loaded)"), std::string::npos) << next.out;
        EXPECT_NE(next.out.find("log: 0 errors"), std::string::npos) << next.err;
    }
}

// Damaged or missing packaged content stops the start-up at its gate with the reason, logged once
// however often the loader retries; nothing claims success.
TEST_F(DamagedData, BadContentStopsTheStartUpAtItsGateAndSaysWhy) {
    struct Case {
        std::string kind;
        std::function<void(const std::filesystem::path& content)> spoil;
        int code;
        std::string message;
    };
    const Case cases[] = {
        {"a damaged design database",
         [](const std::filesystem::path& content) {
             Testing::DamagedSlots().front().make((content / "BalanceUltimate.db").string());
         },
         1,
         "the start-up waits at the design data gate: [BalanceLoader] -> The packaged design data BalanceUltimate.db "
         "is damaged (file is not a database)"},
        {"no design database",
         [](const std::filesystem::path& content) { std::filesystem::remove(content / "BalanceUltimate.db"); }, 1,
         "the start-up waits at the design data gate: [BalanceLoader] -> Loading Error: BalanceUltimate.db Error: "
         "HTTP/1.1 404 Not Found ("},
        {"a language named by a number",
         [](const std::filesystem::path& content) {
             std::ofstream(content / "Localization" / "Languages.json")
                 << R"([{"code":"a","file":"t.json","name":1},{"code":"en-GB","file":"en-GB.json","name":"English"}])";
         },
         0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto content = temp.Path() / "content";
        std::filesystem::remove_all(content);
        std::filesystem::remove_all(Data());
        std::filesystem::copy(std::getenv("ISLES_CONTENT_DIR"), content, std::filesystem::copy_options::recursive);
        c.spoil(content);
        const Output run = game.Run({"--data-dir", Data(), "--content-dir", content.string(), "--script", Script()});
        EXPECT_EQ(run.code, c.code) << run.out << run.err;
        if (c.code != 0) {
            EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
            EXPECT_EQ(run.out.find("MenuScene"), std::string::npos) << run.out;
            // Retried every 3 s for two minutes, logged once.
            EXPECT_EQ(Occurrences(run.err, "] [BalanceLoader] -> "), 1) << run.err;
        } else {
            EXPECT_NE(run.err.find("[LanguageManager] Skipping a malformed language entry"), std::string::npos)
                << run.err;
            EXPECT_NE(run.out.find("slot: 1 (new)"), std::string::npos) << run.out;
        }
    }
}

// A disk that is full when the slot is saved: the save is not counted, the run ends with its own
// code, the slot keeps the save committed before, and the next run loads that one.
TEST_F(DamagedData, ASaveOnAFullDiskIsNotCountedAndTheLastCommittedSaveStays) {
    Testing::GameProcess bulk{ISLES_BULKSAVE_EXECUTABLE, temp.Str()};
    const Output first = Play(bulk);
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    ASSERT_NE(first.out.find("committed 1"), std::string::npos) << first.out;
    const std::string slot = Data() + "/" + kSlot;

    bulk.SetFileSizeLimit(256 * 1024);  // the slot holds 20,000 rows: well over it
    const Output full = Play(bulk);
    EXPECT_EQ(full.code, 6) << full.out << full.err;
    EXPECT_NE(full.out.find("saves: 0 (0 autosaves), 1 failed"), std::string::npos) << full.out;
    const bool diskError = full.err.find("disk I/O error") != std::string::npos ||
                           full.err.find("database or disk is full") != std::string::npos;
    EXPECT_TRUE(diskError && full.err.find("isles: 1 save failed (") != std::string::npos) << full.err;
    EXPECT_EQ(full.out.find("committed 2"), std::string::npos) << full.out;
    EXPECT_EQ(Scalar(slot, "pragma integrity_check"), "ok");
    EXPECT_EQ(Scalar(slot, "select Value from UltimateKeyValue where Key = 'BULK_SAVE'"), "1");
    EXPECT_EQ(Scalar(slot, "select count(*) from BulkRow where Save = 1"), "20000");

    bulk.SetFileSizeLimit(0);
    const Output next = Play(bulk);
    EXPECT_EQ(next.code, 0) << next.out << next.err;
    EXPECT_NE(next.out.find("loaded 1"), std::string::npos) << next.out;
    EXPECT_NE(next.out.find("committed 2"), std::string::npos) << next.out;
}

}  // namespace
