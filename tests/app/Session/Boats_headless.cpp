// The built game on one data folder, three runs: the first boards the raft, selects an island on the
// map, goes back to the game and pushes the raft; the later ones only save. The raft placed by the
// scene is one construction row after every save and one raft after every load.
#include <sqlite3.h>

#include <fstream>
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

class Boats : public ::testing::Test {
protected:
    std::string Data() const { return (temp.Path() / "data").string(); }

    Output Play(const std::string& name, const std::string& text) {
        const std::string file = (temp.Path() / name).string();
        std::ofstream(file) << text;
        return game.Run({"--data-dir", Data(), "--seed", "3", "--script", file});
    }
    // The slot's construction rows of the template: "id position rotation" each.
    std::vector<std::string> Rows(const std::string& objectId) {
        std::vector<std::string> rows;
        sqlite3* db = nullptr;
        const std::string path = Data() + "/1VirerovOvozOzorizuz.db";
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            const char* sql =
                "select \"InstanceId\", \"Position\", \"Rotation\" from \"SerialObject\" where \"ObjectId\" = ?";
            if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
                sqlite3_bind_text(st, 1, objectId.c_str(), -1, SQLITE_TRANSIENT);
                while (sqlite3_step(st) == SQLITE_ROW) {
                    std::string row = std::to_string(sqlite3_column_int(st, 0));
                    for (int c : {1, 2})
                        if (const unsigned char* t = sqlite3_column_text(st, c))
                            row += std::string(" ") + reinterpret_cast<const char*>(t);
                    rows.push_back(row);
                }
            }
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return rows;
    }
    static void ExpectCleanLog(const Output& run) {
        EXPECT_EQ(run.code, 0) << run.out << run.err;
        EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("[exception]"), std::string::npos) << run.err;
        EXPECT_NE(run.out.find("log: 0 errors"), std::string::npos) << run.out;
    }
    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    Testing::TempDir temp;
    Testing::GameProcess game{ISLES_EXECUTABLE, temp.Str()};
};

TEST_F(Boats, BoardingShowsTheMapASelectionReachesTravelAndThePlacedRaftStaysOneAcrossLoads) {
    // Before anything is boarded: the map scene loaded with the game, hidden, its islands listed.
    const Output look = Play("look.txt", std::string(kIntoTheGame) + "quit\n");
    ExpectCleanLog(look);
    EXPECT_NE(look.out.find("  boats: Raft at (0.00, "), std::string::npos) << look.out;
    EXPECT_NE(look.out.find(", durability 100.0, speed 0.00, aboard nobody\n"), std::string::npos) << look.out;
    EXPECT_NE(look.out.find("  map: hidden, 4 islands, 0 pointers, look ("), std::string::npos) << look.out;
    // The new game's intro lasts long enough for an autosave: at most the raft's one row so far.
    EXPECT_LE(Rows("Raft").size(), 1u);

    // The helm shows the map; the tap on the north island is what travel gets ("select" checks
    // PathManager's island and fails otherwise); the back button hides the map; a tap area press pushes.
    const Output first =
        Play("board.txt", std::string(kIntoTheGame) +
                              "board Raft\nselect on map IslandNorth\nexpect GameCanvas/GameScreens/GlobalMapScreen/"
                              "Panel shown\nclick GameCanvas/GameScreens/GlobalMapScreen/Panel/BackButton\nwait 1s\n"
                              "expect GameCanvas/GameScreens/GlobalMapScreen/Panel hidden\n"
                              "click GameCanvas/BoatControls\nsave\nquit\n");
    ExpectCleanLog(first);
    EXPECT_NE(first.out.find("  map: hidden, 4 islands, 0 pointers, look ("), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("aboard player\n"), std::string::npos) << first.out;
    EXPECT_EQ(first.out.find("speed 0.00, aboard player"), std::string::npos) << "the press pushed: " << first.out;
    const std::vector<std::string> saved = Rows("Raft");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].rfind("5601 (", 0), 0u) << saved[0] << ": under the scene's id";

    // Every later run loads the row onto the scene's raft and saves one row again.
    for (int run = 2; run <= 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const Output again = Play("again.txt", std::string(kIntoTheGame) + "wait 1s\nsave\nquit\n");
        ExpectCleanLog(again);
        EXPECT_EQ(Count(again.out, "Raft at ("), 1) << again.out;
        EXPECT_NE(again.err.find("LoadLocation : Raft (placed in the scene)"), std::string::npos) << again.err;
        const std::vector<std::string> rows = Rows("Raft");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].substr(0, rows[0].find(") (")), saved[0].substr(0, saved[0].find(") (")))
            << "the raft stands where it was saved";
    }
}

}  // namespace
