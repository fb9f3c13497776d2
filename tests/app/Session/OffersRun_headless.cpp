// The built game twice on one data folder: the offers engine gets the packaged tables, the new player's
// offer is ready, and the slot keeps one saved record per enabled offer; the second run loads them.
#include <string>

#include <gtest/gtest.h>

#include "SlotRun.h"

namespace {

constexpr const char* kFirst =
    "choose incognito\nchoose slot 1\naccept privacy\nwait until scene MenuScene\nclick Canvas/Menu/Play\n"
    "wait until scene GameScene\nplay intro\nwait until player\nsave\nquit\n";
constexpr const char* kAgain =
    "choose incognito\nchoose slot 1\naccept privacy\nwait until scene MenuScene\nclick Canvas/Menu/Play\n"
    "wait until scene GameScene\nwait until player\nsave\nquit\n";
constexpr const char* kLine =
    "  offers: 5 loaded, 4 conditions, 1 group; ready 101; showing none; bought none; placements open none\n";

class OffersRun : public Testing::SlotRun {};

TEST_F(OffersRun, TheNewPlayersOfferIsReadyAndTheSlotKeepsEveryOffersRecord) {
    const Output first = Play("first.txt", kFirst);
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    ExpectCleanLog(first);
    EXPECT_NE(first.out.find(kLine), std::string::npos) << first.out;
    const auto stored = SlotKey("Scripts.Offers.MVC.Models.Data.OffersData");
    ASSERT_TRUE(stored);
    for (const char* id : {"101", "102", "103", "104", "105"})
        EXPECT_NE(stored->find(std::string("{\"OfferId\":") + id + ","), std::string::npos) << *stored;

    const Output again = Play("again.txt", kAgain);
    ASSERT_EQ(again.code, 0) << again.out << again.err;
    ExpectCleanLog(again);
    EXPECT_NE(again.out.find("slot: 1 (played before, loaded)"), std::string::npos) << again.out;
    EXPECT_NE(again.out.find(kLine), std::string::npos) << again.out;
}

}  // namespace
