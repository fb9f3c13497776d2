/*
 * Checks how player stats become quest events. The checker takes its triggers from the giver
 * documents, compares stats with their percentages and fires the matching trigger name as a
 * PlayerSignal, which the fixture collects in a list. The last test follows such a name on through
 * the recorder to the giver that puts its quest on track.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonCode/Patterns/RangedFloat/RangedFloatValue.h"
#include "QuestFixture.h"
#include "Systems/QuestSystem/PlayerSignal.h"
#include "Systems/QuestSystem/QuestPlayerStatsChecker.h"

namespace {

using namespace Systems::QuestSystem;
using Patterns::RangedFloat::RangedFloatValue;
using Strings = std::vector<std::string>;

// StatsHealth|30|True appears twice with opposite expectations; the checker keeps quest 1's true.
// OpenMenuCraft is no stats trigger and is left out.
const char* kStatsGivers = R"([
  {"QuestID": 1, "Triggers": {"StatsHealth|30|True": true, "StatsHealth|30|false": false, "OpenMenuCraft": true}},
  {"QuestID": 12, "Triggers": {"StatsFood|50|TRUE": true, "StatsEat|50|True": true, "StatsWater|20|False": true,
                               "StatsEnergy|10|True": true, "StatsHealth|x|True": true, "StatsHealth|5": true,
                               "StatsHealth|30|True": false}}
])";

class QuestStatsCheckerTest : public Testing::QuestFixture {
protected:
    QuestStatsCheckerTest() {
        BuildQuests(Testing::kQuestDocument, kStatsGivers);
        checker = container->InstantiateComponent<QuestPlayerStatsChecker>(Engine::SceneObject::Create("Stats"));
        container->Resolve<PlayerSignal>()->Listen([this](std::string name, std::string) { fired.push_back(name); });
    }
    // Empties the list, so each expectation sees only names fired since the previous call.
    Strings Take() { return std::exchange(fired, {}); }

    QuestPlayerStatsChecker* checker = nullptr;
    Strings fired;
};

TEST_F(QuestStatsCheckerTest, TakesTheStatsTriggersOnceEach) {
    Strings names;
    for (const auto& [name, expected] : checker->Triggers()) names.push_back(name + (expected ? "+" : "-"));
    EXPECT_EQ(names,
              (Strings{"StatsEat|50|True+", "StatsEnergy|10|True+", "StatsFood|50|TRUE+", "StatsHealth|30|True+",
                       "StatsHealth|30|false-", "StatsHealth|5+", "StatsHealth|x|True+", "StatsWater|20|False+"}));
}

TEST_F(QuestStatsCheckerTest, EachCheckTestsItsOwnWordStrictly) {
    RangedFloatValue stat(0.0f, 200.0f, 60.0f);  // 30 %
    checker->CheckHealth(stat, true);
    EXPECT_EQ(Take(), Strings{}) << "30 % is neither above nor below 30";
    // 62 of 200 is 31 %, just above the limit. The malformed "x" and "5" triggers stay silent.
    stat.SetValue(62.0f);
    checker->CheckHealth(stat, false);
    EXPECT_EQ(Take(), Strings{"StatsHealth|30|True"});
    stat.SetValue(20.0f);
    checker->CheckHealth(stat, false);
    EXPECT_EQ(Take(), Strings{"StatsHealth|30|false"});
    stat.SetValue(120.0f);
    checker->CheckHunger(stat, false);
    EXPECT_EQ(Take(), Strings{"StatsFood|50|TRUE"});
    // Still 60 %, while the water trigger wants less than 20 %.
    checker->CheckThirst(stat, false);
    EXPECT_EQ(Take(), Strings{});
    checker->CheckEnergy(stat, false);
    EXPECT_EQ(Take(), Strings{"StatsEnergy|10|True"});

    // health, eat and water as fractions; energy not tested
    checker->CheckStats(1.0f, 0.6f, 0.1f, 0.1f);
    // Names come in trigger order, not argument order. Energy is above 10 % here, yet its trigger
    // is not fired.
    EXPECT_EQ(Take(), (Strings{"StatsEat|50|True", "StatsHealth|30|false", "StatsWater|20|False"}));
    EXPECT_TRUE(QuestPlayerStatsChecker::DoCheck(30, true, 0.31f));
    EXPECT_FALSE(QuestPlayerStatsChecker::DoCheck(30, false, 0.30f));
}

TEST_F(QuestStatsCheckerTest, AStatsEventReachesTheGiversThroughTheRecorder) {
    Recorder()->ReportEvent("OpenMenuCraft");
    EXPECT_FALSE(Manager().QuestOnTrack(Tracker().GetQuest(1)));
    // Health at 90 % supplies the missing trigger; "StatsHealth|30|false" must stay unrecorded.
    checker->CheckStats(0.0f, 0.0f, 0.9f, 0.9f);
    EXPECT_TRUE(Recorder()->IsEventRecived("StatsHealth|30|True"));
    EXPECT_TRUE(Manager().QuestOnTrack(Tracker().GetQuest(1)));
}

}  // namespace
