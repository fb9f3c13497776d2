// Plays the built game twice on one data folder: a club made from driftwood kills a crab on the home
// shore, its body is gathered, and the slot keeps the crab away in the next run while the rest stand.
#include <sqlite3.h>

#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SlotRun.h"

namespace {

using Output = Testing::GameProcess::Output;

constexpr const char* kIntoTheGame =
    "choose incognito\nchoose slot 1\naccept privacy\nclick Canvas/Menu/Play\nwait until scene GameScene\n"
    "play intro\nwait until player\n";

class Hunt : public Testing::SlotRun {
protected:
    // The game ids of the slot's respawn timers (the objects kept away until they are due).
    std::vector<long long> RespawnTimers() {
        std::vector<long long> ids;
        const std::string path = Data() + "/1VirerovOvozOzorizuz.db";
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "select GameId from RespawnTimerComponent order by GameId", -1, &st, nullptr) ==
                SQLITE_OK)
                while (sqlite3_step(st) == SQLITE_ROW) ids.push_back(sqlite3_column_int64(st, 0));
            sqlite3_finalize(st);
        } else {
            ADD_FAILURE() << "cannot open " << path;
        }
        sqlite3_close(db);
        return ids;
    }
    static std::string CreaturesLine(const std::string& out) {
        std::smatch m;
        return std::regex_search(out, m, std::regex("  creatures: [^\n]*")) ? m[0].str() : std::string();
    }
};

TEST_F(Hunt, AClubKillsACrabWhoseGatheredBodyStaysAwayInTheNextRun) {
    // The driftwood's wood makes the club; the crabs live on the home shore south of the spawn, and
    // the body leaves once gathered (a few seconds of its fading).
    const Output first =
        Play("first.txt", std::string(kIntoTheGame) +
                              "wait until island IslandNorth\ngather Driftwood\ncraft WoodenClub\nwait until crafted\n"
                              "equip WoodenClub\nattack Crab\ngather Crab\nwait 3s\ndump " +
                              File("first-dump.txt") + "\nsave\nquit\n");
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    ExpectCleanLog(first);
    const std::string firstDump = Read("first-dump.txt");
    EXPECT_NE(firstDump.find("RawCrabMeat x1"), std::string::npos) << firstDump;
    EXPECT_NE(firstDump.find("WoodenClub x1"), std::string::npos) << firstDump;
    EXPECT_TRUE(std::regex_search(first.out, std::regex("attacks: weapon WoodenClub, swings [1-9][0-9]*\n")))
        << first.out;
    // The crab is gone from the shore, the wolves stand on the island; no creature hurt the player.
    EXPECT_EQ(CreaturesLine(first.out).rfind("  creatures: 8 (Crab 1, Donkey 1, Rabbit 3, Wolf 3)", 0), 0u)
        << first.out;
    EXPECT_NE(first.out.find("player health 600 of 600"), std::string::npos) << first.out;
    const std::vector<long long> timers = RespawnTimers();
    ASSERT_EQ(timers.size(), 1u) << "the killed crab's respawn timer";
    EXPECT_TRUE(timers[0] == 9021 || timers[0] == 9022) << timers[0];

    // The next run loads at the shore (the island stays out of reach): one crab, the donkey and the
    // rabbits, and the same inventory and equipment.
    const Output second =
        Play("second.txt", std::string(kIntoTheGame) + "wait 1s\ndump " + File("second-dump.txt") + "\nquit\n");
    ASSERT_EQ(second.code, 0) << second.out << second.err;
    ExpectCleanLog(second);
    EXPECT_EQ(CreaturesLine(second.out).rfind("  creatures: 5 (Crab 1, Donkey 1, Rabbit 3)", 0), 0u) << second.out;
    EXPECT_NE(second.out.find("player health 600 of 600"), std::string::npos) << second.out;
    EXPECT_EQ(Read("second-dump.txt"), firstDump);
    EXPECT_EQ(RespawnTimers(), timers) << "the crab is not due for 300 s";

    // A creature that is not there stops the run with its line.
    const Output none = Play("none.txt", std::string(kIntoTheGame) + "attack Unicorn\nquit\n");
    EXPECT_NE(none.code, 0);
    EXPECT_NE((none.out + none.err).find("none.txt:8: attack Unicorn: there is no living Unicorn to attack"),
              std::string::npos)
        << none.out << none.err;
}

}  // namespace
