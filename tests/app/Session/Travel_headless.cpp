// The built game on one data folder, twice: the first run boards the raft, sails to the east island,
// saves mid-trip and quits; the second resumes the trip from the slot, arrives and saves again.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/GameProcess.h"
#include "support/SlotStore.h"

namespace {

using Output = Testing::GameProcess::Output;

constexpr const char* kIntoTheGame =
    "choose incognito\nchoose slot 1\naccept privacy\nclick Canvas/Menu/Play\nwait until scene GameScene\n"
    "play intro\nwait until player\n";

// The east island's arrival dots: 10 m off its south and north shores (centre (1300, 100), side 200).
const float kEastDots[][2] = {{1300.0f, -10.0f}, {1300.0f, 210.0f}};

class Travel : public ::testing::Test {
protected:
    std::string Data() const { return (temp.Path() / "data").string(); }

    Output Play(const std::string& name, const std::string& text) {
        const std::string file = (temp.Path() / name).string();
        std::ofstream(file) << text;
        return game.Run({"--data-dir", Data(), "--seed", "3", "--script", file});
    }
    std::string Key(const std::string& key) const { return Testing::SlotKey(Data() + "/1VirerovOvozOzorizuz.db", key); }
    // The error and exception lines of a run.
    static std::vector<std::string> Errors(const Output& run) {
        std::vector<std::string> errors;
        std::size_t from = 0;
        while (from < run.err.size()) {
            std::size_t end = run.err.find('\n', from);
            if (end == std::string::npos) end = run.err.size();
            const std::string line = run.err.substr(from, end - from);
            from = end + 1;
            if (line.rfind("[error]", 0) == 0 || line.rfind("[exception]", 0) == 0) errors.push_back(line);
        }
        return errors;
    }

    Testing::TempDir temp;
    Testing::GameProcess game{ISLES_EXECUTABLE, temp.Str()};
};

TEST_F(Travel, ASavedTripResumesInTheNextRunAndArrivesAtTheIsland) {
    const Output first =
        Play("sail.txt", std::string(kIntoTheGame) + "board Raft\nsail to IslandEast\nwait 4s\nsave\nquit\n");
    EXPECT_EQ(first.code, 0) << first.out << first.err;
    EXPECT_TRUE(Errors(first).empty()) << first.err;
    EXPECT_NE(first.out.find("  travel: to IslandEast (paddle), progress 0."), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("; trips started 1, finished 0, dropped 0\n"), std::string::npos) << first.out;
    const std::string trip = Key("PATH_MANAGER");
    EXPECT_NE(trip.find("<PathData"), std::string::npos) << trip;
    EXPECT_EQ(trip.find("xsi:nil"), std::string::npos) << trip;
    EXPECT_NE(trip.find("<Name>IslandEast</Name>"), std::string::npos) << trip;

    // The raft comes back with the constructions and finds the player aboard before the trip is read;
    // the trip is not started again, it finishes (at once when its time ran out between the runs).
    const Output second =
        Play("arrive.txt",
             std::string(kIntoTheGame) + "wait 1s\nwait until arrived\nwait until island IslandEast\nsave\nquit\n");
    EXPECT_EQ(second.code, 0) << second.out << second.err;
    EXPECT_TRUE(Errors(second).empty()) << second.err;
    EXPECT_NE(second.out.find("  travel: idle, energy "), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("; trips started 0, finished 1, dropped 0\n"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("log: 0 errors"), std::string::npos) << second.out;
    EXPECT_NE(Key("PATH_MANAGER").find("xsi:nil=\"true\""), std::string::npos) << Key("PATH_MANAGER");

    const std::size_t at = second.out.find("  player: at (");
    ASSERT_NE(at, std::string::npos) << second.out;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    ASSERT_EQ(std::sscanf(second.out.c_str() + at, "  player: at (%f, %f, %f)", &x, &y, &z), 3) << second.out;
    float nearest = 1e9f;
    for (const auto& dot : kEastDots) nearest = std::fmin(nearest, std::hypot(x - dot[0], z - dot[1]));
    EXPECT_LT(nearest, 60.0f) << "the player at (" << x << ", " << z << ")";
}

}  // namespace
