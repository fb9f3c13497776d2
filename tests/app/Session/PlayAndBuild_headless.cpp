// Plays the built game as a player would: gathers, crafts by hand and at a workbench, equips, builds,
// saves and quits; a second run on the same data folder loads the slot. What the first run left must
// come back whole: the same dump and the same stored rows.
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace {

using Output = Testing::GameProcess::Output;

constexpr const char* kIntoTheGame =
    "choose incognito\nchoose slot 1\naccept privacy\nclick Canvas/Menu/Play\nwait until scene GameScene\n"
    "play intro\nwait until player\n";

class PlayAndBuild : public ::testing::Test {
protected:
    std::string Data() const { return (temp.Path() / "data").string(); }
    std::string File(const std::string& name) const { return (temp.Path() / name).string(); }

    Output Play(const std::string& name, const std::string& text) {
        std::ofstream(File(name)) << text;
        return game.Run({"--data-dir", Data(), "--seed", "3", "--script", File(name)});
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Every row of the slot's table as text, sorted; none when the table is missing.
    std::vector<std::string> Rows(const std::string& table) {
        std::vector<std::string> rows;
        const std::string path = Data() + "/1VirerovOvozOzorizuz.db";
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            ADD_FAILURE() << "cannot open " << path;
            return rows;
        }
        sqlite3_stmt* st = nullptr;
        const std::string sql = "select * from \"" + table + "\"";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                std::string row;
                for (int c = 0; c < sqlite3_column_count(st); ++c) {
                    const unsigned char* t = sqlite3_column_text(st, c);
                    row += (c ? "|" : "") + (t ? std::string(reinterpret_cast<const char*>(t)) : "NULL");
                }
                rows.push_back(row);
            }
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    static void ExpectCleanLog(const Output& run) {
        EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("[exception]"), std::string::npos) << run.err;
        EXPECT_NE(run.out.find("log: 0 errors"), std::string::npos) << run.out;
    }

    Testing::TempDir temp;
    Testing::GameProcess game{ISLES_EXECUTABLE, temp.Str()};
};

TEST_F(PlayAndBuild, WhatTheFirstRunGatheredCraftedAndBuiltComesBackInTheSecond) {
    std::string first = kIntoTheGame;
    // Fibre for ropes and the foundation, sticks, stones and wood.
    for (int i = 0; i < 6; ++i) first += "gather FiberPlant\n";
    for (int i = 0; i < 10; ++i) first += "gather Twigs\n";
    first += "gather LooseStones\n";
    for (int i = 0; i < 3; ++i) first += "gather Driftwood\n";
    first +=
        // By hand: the ropes (an intermediate), a weapon from one of them, and a chest.
        "craft Rope x4\nwait until crafted\n"
        "craft BuildingHammer\nwait until crafted\n"
        "equip BuildingHammer\n"
        "craft SmallChest\nwait until crafted\n"
        // At the workbench.
        "use WorkTable\ncraft Plank\nwait until crafted\ntake crafted\n"
        // A foundation, a wall on its dot, and the chest standing on its own.
        "build CaneFoundation at 6 6\n"
        "build CaneWall at 8 6\n"
        "build SmallChest at 2 8\n"
        "dump " +
        File("first.txt") + "\nsave\nquit\n";
    const Output one = Play("first.txt.script", first);
    ASSERT_EQ(one.code, 0) << one.out << one.err;
    ExpectCleanLog(one);
    const std::string dumped = Read(File("first.txt"));
    for (const char* what : {"equipment:\n  slot 1: BuildingHammer x1", "Plank x2", "  CaneFoundation at (6.00, ",
                             "  CaneWall at ", "  SmallChest at (2.00, "})
        EXPECT_NE(dumped.find(what), std::string::npos) << what << " in\n" << dumped;
    std::map<std::string, std::vector<std::string>> stored;
    for (const char* table : {"ItemRecord", "MatrixData", "MatrixPivot", "SerialObject"}) stored[table] = Rows(table);
    EXPECT_FALSE(stored["SerialObject"].empty());
    EXPECT_FALSE(stored["MatrixPivot"].empty());

    const Output two = Play("second.txt.script", std::string(kIntoTheGame) + "dump " + File("second.txt") + "\nquit\n");
    ASSERT_EQ(two.code, 0) << two.out << two.err;
    ExpectCleanLog(two);
    EXPECT_NE(two.out.find("loads: 1"), std::string::npos) << two.out;
    EXPECT_EQ(Read(File("second.txt")), dumped);
    for (const auto& [table, rows] : stored) EXPECT_EQ(Rows(table), rows) << table;
}

TEST_F(PlayAndBuild, ADestroyedWallIsGoneInTheNextRunAndNothingElseChanged) {
    std::string first = kIntoTheGame;
    for (int i = 0; i < 4; ++i) first += "gather FiberPlant\n";
    for (int i = 0; i < 9; ++i) first += "gather Twigs\n";
    first += "craft Rope x2\nwait until crafted\nbuild CaneFoundation at 6 6\nbuild CaneWall at 8 6\n";
    first +=
        "dump " + File("built.txt") + "\ndestroy CaneWall at 8 6\ndump " + File("destroyed.txt") + "\nsave\nquit\n";
    const Output one = Play("destroy.script", first);
    ASSERT_EQ(one.code, 0) << one.out << one.err;
    ExpectCleanLog(one);
    // The same dump but the line of the new wall (the scene's house has walls of its own).
    std::istringstream built(Read(File("built.txt")));
    std::string withoutWall;
    int walls = 0;
    for (std::string line; std::getline(built, line);) {
        float x = 0, y = 0, z = 0;
        if (std::sscanf(line.c_str(), "  CaneWall at (%f, %f, %f)", &x, &y, &z) == 3 &&
            (x - 8) * (x - 8) + (z - 6) * (z - 6) < 16) {
            ++walls;
            continue;
        }
        withoutWall += line + "\n";
    }
    ASSERT_EQ(walls, 1) << Read(File("built.txt"));
    EXPECT_NE(withoutWall.find("  CaneFoundation at (6.00, "), std::string::npos) << withoutWall;
    EXPECT_EQ(Read(File("destroyed.txt")), withoutWall);
    const auto matrixRows = Rows("MatrixData");
    const auto items = Rows("ItemRecord");

    const Output two = Play("again.script", std::string(kIntoTheGame) + "dump " + File("again.txt") + "\nquit\n");
    ASSERT_EQ(two.code, 0) << two.out << two.err;
    ExpectCleanLog(two);
    EXPECT_EQ(Read(File("again.txt")), withoutWall);
    EXPECT_EQ(Rows("MatrixData"), matrixRows);
    EXPECT_EQ(Rows("ItemRecord"), items);
}

TEST_F(PlayAndBuild, AnActionTheGameCannotDoStopsWithItsLine) {
    const Output run = Play("bad.txt", std::string(kIntoTheGame) + "gather Twigs\ncraft Plank\nquit\n");
    EXPECT_NE(run.code, 0);
    EXPECT_NE(run.err.find("bad.txt:9: craft Plank: no recipe makes Plank by hand"), std::string::npos) << run.err;
}

// The workbench and the stones are used through the HUD's interaction button; the stones' one-member
// composite through the use menu. A menu that does not offer the option named stops the run there.
TEST_F(PlayAndBuild, InteractionGoesThroughTheButtonAndTheMenuAndABadOptionStopsWithItsLine) {
    const Output run = Play("interact.txt", std::string(kIntoTheGame) + "interact LooseStones\nuse WorkTable\nquit\n");
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_NE(run.out.find(" options registered, target WorkTable, 3 uses completed (1 through the menu)\n"),
              std::string::npos)
        << run.out;

    const Output bad = Play("bad-option.txt", std::string(kIntoTheGame) + "interact LooseStones Take\nquit\n");
    EXPECT_NE(bad.code, 0);
    EXPECT_NE(bad.err.find("bad-option.txt:8: interact LooseStones Take: the menu offers Gather Loot"),
              std::string::npos)
        << bad.err;
}

}  // namespace
