// Plays the built game twice on one data folder: a fish caught with a rod made at the work table, and a
// seed from the wild wheat planted on the farm plot, stored as the plot's ripening date in the slot; the
// next run, an hour of game clock later, gathers the crop and the key is gone, and the catch is still
// in the inventory.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "SlotRun.h"
#include "engine/text/DateTime.h"

namespace {

using Output = Testing::GameProcess::Output;

constexpr const char* kIntoTheGame =
    "choose incognito\nchoose slot 1\naccept privacy\nclick Canvas/Menu/Play\nwait until scene GameScene\n"
    "play intro\nwait until player\n";

class FarmRun : public Testing::SlotRun {
protected:
    // The slot's value of the plot's key; none while the key is missing.
    std::optional<std::string> PlotKey() { return SlotKey("FARMING_TIME7201"); }
};

TEST_F(FarmRun, ASeedPlantedInOneRunIsGatheredInTheNext) {
    // A fishing rod from the work table (the twigs give the worms), carried to the south shore past the
    // table (the move stick heads 30 degrees right of the look), one catch; then the seed. The player
    // starts facing where the intro's walk ended (200 degrees): the first turn brings it to 120.
    const std::string fishing =
        "wait until island IslandNorth\nmove 0 1 2s\nlook -80 0\ngather FiberPlant\ngather FiberPlant\n"
        "gather Twigs\ngather Twigs\ngather Twigs\ngather Twigs\ngather Twigs\ngather Twigs\n"
        "craft Rope x2\nwait until crafted\nuse WorkTable\ncraft FishingRod\nwait until crafted\ntake crafted\n"
        "equip FishingRod\nmove 0 -1 1s\nlook 60 0\nmove 1 0 1s\nmove 0 1 19800ms\nfish FishSpot\n";
    const Output first = Play("first.txt",
                              std::string(kIntoTheGame) + fishing +
                                  "gather WildWheat\nplant Seeds in FarmPlot\n"
                                  "wait 2s\ndump " +
                                  File("first-dump.txt") + "\nsave\nquit\n",
                              "1");
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    ExpectCleanLog(first);
    EXPECT_NE(first.out.find("farm: FarmPlot growing (00:59:5"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("fishing: attempts 1, catches 1, skipped 0"), std::string::npos) << first.out;
    // The fishing table gives a raw fish or a stick; which one depends on everything else that draws from
    // the game's random stream (creature patrols among them), so the run picks a seed whose catch is one of
    // them. A stick joins the nine the twigs left.
    const std::string firstDump = Read("first-dump.txt");
    const std::string caught = firstDump.find("RawFish x1") != std::string::npos ? "RawFish x1" : "Stick x10";
    EXPECT_NE(firstDump.find(caught), std::string::npos) << firstDump;
    const std::optional<std::string> stored = PlotKey();
    ASSERT_TRUE(stored) << "the slot holds the plot's ripening date";
    EXPECT_TRUE(Engine::DateTime::ParseExact(*stored, "MM/dd/yyyy HH:mm:ss")) << *stored;

    // Fishing needs the rod in hand.
    const Output noRod = Play("norod.txt", std::string(kIntoTheGame) + "fish FishSpot\nquit\n");
    EXPECT_NE(noRod.code, 0);
    EXPECT_NE((noRod.out + noRod.err).find("norod.txt:8: fish FishSpot: no fishing rod equipped"), std::string::npos)
        << noRod.out << noRod.err;

    // A plot still growing refuses a second seed.
    const Output refused = Play("refused.txt", std::string(kIntoTheGame) + "plant Seeds in FarmPlot\nquit\n");
    EXPECT_NE(refused.code, 0);
    EXPECT_NE((refused.out + refused.err).find("refused.txt:8: plant Seeds in FarmPlot: FarmPlot is growing"),
              std::string::npos)
        << refused.out << refused.err;

    const Output second =
        // (the first run plays some minutes of game clock after its seed went in)
        Play("second.txt", std::string(kIntoTheGame) + "advance clock 75m\nwait 1s\ngather FarmPlot\ndump " +
                               File("second-dump.txt") + "\nsave\nquit\n");
    ASSERT_EQ(second.code, 0) << second.out << second.err;
    ExpectCleanLog(second);
    EXPECT_NE(second.out.find("gathered 2 Carrot"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("farm: FarmPlot empty"), std::string::npos) << second.out;
    EXPECT_NE(Read("second-dump.txt").find("Carrot"), std::string::npos) << Read("second-dump.txt");
    EXPECT_NE(Read("second-dump.txt").find(caught), std::string::npos) << "the catch was saved";
    EXPECT_FALSE(PlotKey()) << "gathering deleted the key";
}

}  // namespace
