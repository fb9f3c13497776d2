// The built game twice on one data folder: the first run sleeps in the bed, reads the first sign and
// walks into the door, saves and quits; the second starts with the clock and the home the first left.
#include <sqlite3.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "engine/text/Invariant.h"
#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace {

using Output = Testing::GameProcess::Output;

constexpr const char* kIntoTheGame =
    "choose incognito\nchoose slot 1\naccept privacy\nclick Canvas/Menu/Play\nwait until scene GameScene\n"
    "play intro\nwait until player\nwait until island IslandNorth\n";

class RestPlaces : public ::testing::Test {
protected:
    std::string Data() const { return (temp.Path() / "data").string(); }

    Output Play(const std::string& name, const std::string& text) {
        const std::string file = (temp.Path() / name).string();
        std::ofstream(file) << text;
        return game.Run({"--data-dir", Data(), "--seed", "3", "--script", file});
    }
    // The first number the summary line matching `pattern` (one group) holds; -1 without one.
    static double Number(const std::string& out, const std::string& pattern) {
        std::smatch m;
        if (!std::regex_search(out, m, std::regex(pattern))) {
            ADD_FAILURE() << "no " << pattern << " in\n" << out;
            return -1;
        }
        return std::stod(m[1].str());
    }
    // The slot's key-value text of `key`; empty when it is missing.
    std::string SlotKey(const std::string& key) {
        std::string value;
        sqlite3* db = nullptr;
        const std::string path = Data() + "/1VirerovOvozOzorizuz.db";
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            const char* sql = "select * from \"UltimateKeyValue\" where \"Key\" = ?";
            if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
                sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(st) == SQLITE_ROW)
                    if (const unsigned char* t = sqlite3_column_text(st, 1)) value = reinterpret_cast<const char*>(t);
            }
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return value;
    }
    static void ExpectCleanLog(const Output& run) {
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("[exception]"), std::string::npos) << run.err;
        EXPECT_NE(run.out.find("log: 0 errors"), std::string::npos) << run.out;
    }

    Testing::TempDir temp;
    Testing::GameProcess game{ISLES_EXECUTABLE, temp.Str()};
};

TEST_F(RestPlaces, ASleepMovesTheClockAndTheHomeAndTheNextRunStartsFromThem) {
    const Output first = Play("rest.txt", std::string(kIntoTheGame) +
                                              "sleep in StrawBed\nread WoodenSign\n"
                                              // from the first sign into the door at (-6, 0, 4)
                                              // the player faces where the intro's walk ended
                                              "wait 1s\nlook -170 0\nmove -0.89 -0.46 2000ms\nsave\nquit\n");
    ExpectCleanLog(first);
    EXPECT_NE(first.out.find("  sleep: 1 (last You slept for 06:00:00), home at ("), std::string::npos) << first.out;
    // Home is where the player stood by the bed at (-4, 0, -8).
    const double homeX = Number(first.out, R"(home at \((-?[0-9.]+), )");
    const double homeZ = Number(first.out, R"(home at \(-?[0-9.]+, -?[0-9.]+, (-?[0-9.]+)\))");
    EXPECT_LT(std::hypot(homeX + 4.0, homeZ + 8.0), 2.5) << first.out;
    // Sign 3 on the loaded north island counts; sign 1's line (30 m, 3 s) may still show at the end.
    EXPECT_NE(first.out.find("  signs: 3, "), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("  doors: 1 open\n"), std::string::npos) << first.out;
    // The new game's intro sets the clock to 810 (0.3 of the day); it moves about a unit a second besides
    // the sleep's 675.
    const double seconds = Number(first.out, R"(time: ([0-9.]+) s of game time)");
    const double day = Number(first.out, R"(  day: ([0-9]+) of 2700)");
    EXPECT_GE(day, 1485.0 - 1.0);
    EXPECT_LE(day, 1485.0 + seconds + 1.0);
    const std::string home = SlotKey("SPAWN_KEY");
    EXPECT_NEAR(Number(home, R"(^\((-?[0-9.]+), )"), homeX, 0.01) << "SPAWN_KEY holds the bedside point";
    const double stored = std::stod(SlotKey("DayCycle")) * 2700.0;

    const Output second = Play("again.txt", std::string(kIntoTheGame) + "quit\n");
    ExpectCleanLog(second);
    EXPECT_NE(second.out.find("  sleep: 0, home at (" + Engine::Invariant::FormatFixed(homeX, 2) + ", "),
              std::string::npos)
        << second.out;
    EXPECT_NE(second.out.find("  doors: 1 closed\n"), std::string::npos) << second.out;
    const double again = Number(second.out, R"(  day: ([0-9]+) of 2700)");
    EXPECT_GE(again, stored - 1.0);
    EXPECT_LE(again, stored + Number(second.out, R"(time: ([0-9.]+) s of game time)") + 1.0);
    EXPECT_EQ(SlotKey("SPAWN_KEY"), home);
}

}  // namespace
