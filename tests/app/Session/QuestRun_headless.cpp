// Plays the built game twice on one data folder: the first run takes the first quest through the HUD
// menu and the journal, is rewarded and saves; the second run loads the slot and finds the quests as
// they were (the dumps match, the slot's stored snapshots hold them).
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SlotRun.h"

namespace {

using Output = Testing::GameProcess::Output;

constexpr const char* kIntoTheGame =
    "choose incognito\nchoose slot 1\naccept privacy\nclick Canvas/Menu/Play\nwait until scene GameScene\n"
    "play intro\nwait until player\nwait until island IslandNorth\nmove 0 1 2s\nlook 90 0\n";

using QuestRun = Testing::SlotRun;

TEST_F(QuestRun, AQuestTakenInOneRunIsRestoredInTheNext) {
    const std::string quests =
        "quests: 4 built, 3 givers, 2 active (2 Complete, 3 Complete), 1 completed [1]; recorder 4 events; coins 10\n";
    const Output first = Play("first.txt", std::string(kIntoTheGame) +
                                               "gather Driftwood\n"
                                               "open Inventory\n"
                                               "open Craft\nwait until quest 1 Complete\n"
                                               "open Quests\ntake reward 1\nwait until quest 2 Complete\n"
                                               "open Build\nwait until quest 3 Complete\n"
                                               "dump " +
                                               File("first-dump.txt") + "\nsave\nquit\n");
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    ExpectCleanLog(first);
    EXPECT_NE(first.out.find(quests), std::string::npos) << first.out;

    // A reward is taken once: quest 1 has left the active tab, and on the completed tab its button is
    // not usable. The window closes and opens again.
    struct Refusal {
        const char* script;
        const char* line;
    };
    const Refusal refusals[] = {
        {"open Quests\ntake reward 1\nquit\n", ":12: take reward 1: the journal lists no quest 1"},
        {"open Quests\nclick QuestCanvas/QuestWindow/Close\nexpect QuestCanvas/QuestWindow hidden\nopen Quests\n"
         "expect QuestCanvas/QuestWindow shown\nclick QuestCanvas/QuestWindow/Tabs/Completed\ntake reward 1\nquit\n",
         ":17: take reward 1: the reward of quest 1 cannot be taken (the button is not usable)"},
    };
    for (const Refusal& r : refusals) {
        const Output again = Play("again.txt", std::string(kIntoTheGame) + r.script);
        EXPECT_NE(again.code, 0);
        EXPECT_NE((again.out + again.err).find(std::string("again.txt") + r.line), std::string::npos)
            << again.out << again.err;
    }

    const auto stored = SlotKey("QUEST_OBSERVER");
    ASSERT_TRUE(stored) << "the slot holds the quests' snapshot";
    const auto snapshot = nlohmann::json::parse(*stored, nullptr, false);
    ASSERT_FALSE(snapshot.is_discarded()) << *stored;
    EXPECT_EQ(snapshot["CompletedQuests"], nlohmann::json::array({1})) << *stored;
    EXPECT_EQ(snapshot["QuestStates"]["2"], 3) << *stored;
    EXPECT_EQ(snapshot["QuestStates"]["3"], 3) << *stored;
    const auto events = SlotKey("EAGGR");
    ASSERT_TRUE(events);
    const auto recorded = nlohmann::json::parse(*events, nullptr, false);
    ASSERT_FALSE(recorded.is_discarded()) << *events;
    EXPECT_EQ(recorded["RecievedEvents"]["OpenMenu"], "Build") << *events;

    const Output second =
        Play("second.txt", std::string(kIntoTheGame) + "dump " + File("second-dump.txt") + "\nquit\n");
    ASSERT_EQ(second.code, 0) << second.out << second.err;
    ExpectCleanLog(second);
    EXPECT_NE(second.out.find(quests), std::string::npos) << second.out;
    const std::string dump = Read("first-dump.txt");
    EXPECT_NE(dump.find("quest 1 RewardApplied inactive"), std::string::npos) << dump;
    EXPECT_NE(dump.find("quests completed: 1"), std::string::npos) << dump;
    EXPECT_EQ(Read("second-dump.txt"), dump);
}

}  // namespace
