// The same seed and script give the same game: the default session twice, each on a fresh data
// folder, ends with the same world state; another seed (other rolls of the drop tables) still plays
// through cleanly.
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace {

using Output = Testing::GameProcess::Output;

class Determinism : public ::testing::Test {
protected:
    Output Play(const std::string& data, const std::string& seed) {
        return game.Run({"--data-dir", (temp.Path() / data).string(), "--seed", seed});
    }

    static std::string WorldHash(const Output& run) {
        std::smatch m;
        return std::regex_search(run.out, m, std::regex("world state: hash ([0-9a-f]{8}) over ([0-9]+) rows"))
                   ? m[1].str() + " / " + m[2].str() + " rows"
                   : std::string();
    }

    static void ExpectClean(const Output& run) {
        EXPECT_EQ(run.code, 0) << run.out << run.err;
        EXPECT_NE(run.out.find("log: 0 errors (0 exceptions)"), std::string::npos) << run.out << run.err;
    }

    Testing::TempDir temp;
    Testing::GameProcess game{ISLES_EXECUTABLE, temp.Str()};
};

TEST_F(Determinism, OneSeedTwiceOnFreshFoldersGivesOneWorldState) {
    const Output first = Play("first", "20261228");
    const Output second = Play("second", "20261228");
    ExpectClean(first);
    ExpectClean(second);
    const std::string hash = WorldHash(first);
    ASSERT_FALSE(hash.empty()) << first.out;
    EXPECT_EQ(WorldHash(second), hash) << "first run:\n" << first.out << "\nsecond run:\n" << second.out;
}

TEST_F(Determinism, AnotherSeedRollsOtherDropsAndStillFinishesCleanly) {
    const Output run = Play("other", "7");
    ExpectClean(run);
    EXPECT_FALSE(WorldHash(run).empty()) << run.out;
}

}  // namespace
