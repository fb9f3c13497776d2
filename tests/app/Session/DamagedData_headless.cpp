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

constexpr const char* kIntoTheGame =
    "choose incognito\nchoose slot 1\naccept privacy\nclick Canvas/Menu/Play\nwait until scene GameScene\n"
    "play intro\nwait until player\n";

// A game table dropped from a slot: in a slot that was played the file is set aside as damaged (its
// items and parts would be lost or come back a run later); in a new one the table is made.
TEST_F(DamagedData, AGameTableMissingFromAPlayedSlotSetsTheSlotAside) {
    const std::string path = Data() + "/" + kSlot;
    const std::string played = (temp.Path() / "played.txt").string();
    std::ofstream(played) << kIntoTheGame << "gather Twigs\nsave\nquit\n";
    for (const char* table : {"ItemRecord", "SerialObject", "UltimateKeyValue", "MatrixData", "HealthComponent"}) {
        SCOPED_TRACE(table);
        std::filesystem::remove_all(Data());
        ASSERT_EQ(game.Run({"--data-dir", Data(), "--script", played}).code, 0);
        ASSERT_EQ(Scalar(path, std::string("drop table ") + table), "<error>");  // no row to answer
        ASSERT_EQ(Scalar(path, std::string("select count(*) from sqlite_master where name = '") + table + "'"), "0");
        const std::string bytes = Testing::FileBytes(path);
        const Output run = Play(game);
        EXPECT_EQ(run.code, 0) << run.out << run.err;
        EXPECT_EQ(
            Occurrences(run.err, std::string("[error] [DataBaseManager] The game database ") + path +
                                     " is damaged (the table " + table + " is missing from a slot that was played)"),
            1)
            << run.err;
        EXPECT_EQ(Testing::FileBytes(path + ".corrupt"), bytes);
        EXPECT_NE(run.out.find("slot: 1 (new)"), std::string::npos) << run.out;
    }
    // A slot never played (no "IsLaunched", no rows) only lacks what it was never given.
    std::filesystem::remove_all(Data());
    std::filesystem::create_directories(Data());
    sqlite3* made = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &made), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(made, "create table UltimateKeyValue (Key varchar primary key not null, Value varchar)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(made);
    const Output fresh = Play(game);
    EXPECT_EQ(fresh.code, 0) << fresh.out << fresh.err;
    EXPECT_NE(fresh.out.find("slot: 1 (new)"), std::string::npos) << fresh.out;
    EXPECT_NE(fresh.out.find("log: 0 errors"), std::string::npos) << fresh.err;
    EXPECT_FALSE(std::filesystem::exists(path + ".corrupt"));
    EXPECT_EQ(Scalar(path, "select count(*) from sqlite_master where name = 'ItemRecord'"), "1");
}

// Damaged item and build rows in a played slot: each is logged once and left in the file, and the
// rest of the slot loads as it was (the same dump as the undamaged slot).
TEST_F(DamagedData, DamagedItemAndBuildRowsAreLoggedOnceAndTheRestLoads) {
    const std::string path = Data() + "/" + kSlot;
    const std::string kept = (temp.Path() / "kept").string();
    std::string build = kIntoTheGame;
    for (int i = 0; i < 6; ++i) build += "gather FiberPlant\n";
    for (int i = 0; i < 10; ++i) build += "gather Twigs\n";
    build += "gather LooseStones\n";
    for (int i = 0; i < 3; ++i) build += "gather Driftwood\n";
    build +=
        "craft Rope x4\nwait until crafted\ncraft BuildingHammer\nwait until crafted\n"
        "equip BuildingHammer\ncraft SmallChest\nwait until crafted\n"
        "build CaneFoundation at 6 6\nbuild SmallChest at 2 8\nsave\nquit\n";
    const std::string built = (temp.Path() / "build.txt").string();
    std::ofstream(built) << build;
    std::filesystem::remove_all(Data());
    const Output first = game.Run({"--data-dir", Data(), "--seed", "3", "--script", built});
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    std::filesystem::copy(Data(), kept, std::filesystem::copy_options::recursive);
    const std::string dumpScript = (temp.Path() / "dump.txt").string();
    const std::string dumpFile = (temp.Path() / "dump.out").string();
    std::ofstream(dumpScript) << kIntoTheGame << "dump " << dumpFile << "\nquit\n";
    auto restoreAndDump = [&](const std::function<void()>& damage) {
        std::filesystem::remove_all(Data());
        std::filesystem::copy(kept, Data(), std::filesystem::copy_options::recursive);
        damage();
        std::filesystem::remove(dumpFile);
        const Output run = game.Run({"--data-dir", Data(), "--seed", "3", "--script", dumpScript});
        return std::make_pair(run, Testing::FileBytes(dumpFile));
    };
    const auto [sound, soundDump] = restoreAndDump([] {});
    ASSERT_EQ(sound.code, 0) << sound.out << sound.err;
    ASSERT_NE(soundDump.find("CaneFoundation at"), std::string::npos) << soundDump;
    ASSERT_NE(soundDump.find("SmallChest at"), std::string::npos) << soundDump;

    struct Case {
        const char* kind;
        std::string sql;    // the damage
        std::string line;   // logged once
        std::string stays;  // a query that answers 1 while the damaged row is in the file
    };
    const Case cases[] = {
        {"an item count below 1",
         "insert into ItemRecord (ComplexId, HandlerId, SlotId, SlotLimit, Durability, Id, Name, Count) select '0_90', "
         "0, 90, SlotLimit, Durability, Id, Name, -5 from ItemRecord where "
         "HandlerId = 0 limit 1",
         "[DataService] The ItemRecord row 0_90 is damaged (count -5 is outside 1..",
         "select count(*) from ItemRecord where ComplexId = '0_90'"},
        {"an item the design data does not know",
         "insert into ItemRecord (ComplexId, HandlerId, SlotId, SlotLimit, Durability, Id, Name, Count) values "
         "('0_91', 0, 91, 30, 0, 11999999, 'Nothing', 3)",
         "[DataService] The ItemRecord row 0_91 is damaged (the design data knows no item 11999999)",
         "select count(*) from ItemRecord where ComplexId = '0_91'"},
        {"an item count past 32 bits",
         "insert into ItemRecord (ComplexId, HandlerId, SlotId, SlotLimit, Durability, Id, Name, Count) select '0_92', "
         "0, 92, SlotLimit, Durability, Id, Name, 4294967297 from ItemRecord "
         "where HandlerId = 0 limit 1",
         "[DataService] The ItemRecord row 0_92 is damaged (Count holds the integer 4294967297, not a 32-bit integer)",
         "select count(*) from ItemRecord where ComplexId = '0_92'"},
        {"a second part in an occupied cell",
         "insert into MatrixData (MatrixId, MatrixPosition, RootInstanceId, InstanceId, ObjectId, Rotation, "
         "Position) select MatrixId, MatrixPosition, RootInstanceId, InstanceId + 1000, ObjectId, "
         "Rotation, Position from MatrixData limit 1",
         "is left in the file unused: its cell ",
         "select count(*) - count(distinct MatrixId || MatrixPosition) from MatrixData"},
        {"a copied free-standing object",
         "insert into SerialObject (InstanceId, ObjectId, Rotation, Position) select InstanceId + 1000, ObjectId, "
         "Rotation, Position from SerialObject where ObjectId != 'PLAYER_CORPSE_KEY' limit 1",
         ") is left in the file unused: an earlier row stands one at ",
         "select count(*) - count(distinct ObjectId || Position) from SerialObject"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto [run, dump] = restoreAndDump([&] { Scalar(path, c.sql); });
        EXPECT_EQ(run.code, 0) << run.out << run.err;
        EXPECT_EQ(Occurrences(run.err, c.line), 1) << run.err;
        EXPECT_EQ(Occurrences(run.err, "[error]"), 1) << run.err;
        EXPECT_EQ(dump, soundDump);
        EXPECT_EQ(Scalar(path, c.stays), "1");
    }

    // Every pivot deleted: the parts of each matrix get an error line and their rows stay.
    const std::string partRows = [&] {
        std::filesystem::remove_all(Data());
        std::filesystem::copy(kept, Data(), std::filesystem::copy_options::recursive);
        return Scalar(path, "select count(*) from MatrixData");
    }();
    const auto orphaned = restoreAndDump([&] { Scalar(path, "delete from MatrixPivot"); });
    const Output& orphans = orphaned.first;
    EXPECT_EQ(orphans.code, 0) << orphans.out << orphans.err;
    EXPECT_GE(Occurrences(orphans.err, "[error] [MatrixManager] -> Load: matrix "), 1) << orphans.err;
    EXPECT_EQ(Occurrences(orphans.err, "[error] [MatrixManager] -> Load: matrix "),
              Occurrences(orphans.err, " left in the file unused"))
        << orphans.err;
    // None deleted (the sample house, built again on a slot without matrices, may write its rows anew).
    EXPECT_GE(std::stoi(Scalar(path, "select count(*) from MatrixData")), std::stoi(partRows));
    EXPECT_NE(partRows, "0");
}

}  // namespace
