// The quest test panel over a quest context: the signals each condition action fires, the check loop
// and its round limit, the giver replays, and the walk over the active list.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "QuestFixture.h"
#include "Systems/QuestSystem/AttackSignal.h"
#include "Systems/QuestSystem/CraftSignal.h"
#include "Systems/QuestSystem/EventAggregatorSignal.h"
#include "Systems/QuestSystem/InventorySignal.h"
#include "Systems/QuestSystem/PlayerSignal.h"
#include "Systems/QuestSystem/Tests/QuestTester.h"
#include "engine/core/SceneObject.h"
#include "engine/types/TypeRegistry.h"

namespace {

using namespace Systems::QuestSystem;
using Configurations::ActionType;
using Configurations::QuestCondition;
using Configurations::QuestState;
using Tests::QuestTester;

class QuestTesterTest : public Testing::QuestFixture {
protected:
    // A method rather than a constructor, so that each test can choose its own quest and giver
    // documents. It has to be the first call, as it also creates the tester and the listeners.
    void Start(const char* quests = Testing::kQuestDocument, const char* givers = Testing::kGiverDocument) {
        BuildQuests(quests, givers);
        tester = Engine::SceneObject::Create("QuestTester")->AddComponent<QuestTester>();
        container->Inject(*tester);
        // Each listener holds its own copy of this lambda, and all of them append to the one list,
        // which therefore shows the order across the four signals.
        auto add = [this](const std::string& text) { fired.push_back(text); };
        // Fields are joined by single spaces, so an empty last field leaves a trailing space: a
        // sleep is recorded as "Player Sleep ".
        tokens.push_back(container->Resolve<PlayerSignal>()->Listen(
            [add](std::string name, std::string value) { add("Player " + name + " " + value); }));
        tokens.push_back(container->Resolve<CraftSignal>()->Listen(
            [add](std::string a, std::string id, std::string n) { add("Craft " + a + " " + id + " " + n); }));
        tokens.push_back(container->Resolve<InventorySignal>()->Listen(
            [add](std::string a, std::string id, std::string n) { add("Inventory " + a + " " + id + " " + n); }));
        tokens.push_back(container->Resolve<AttackSignal>()->Listen(
            [add](std::string a, std::string t, std::string w) { add("Attack " + a + " " + t + " " + w); }));
    }
    // Keeps the order of the active list, which several tests compare along with the content.
    std::vector<int> ActiveIds() {
        std::vector<int> ids;
        for (const auto& q : Manager().ActiveQuests()) ids.push_back(q->ID);
        return ids;
    }

    QuestTester* tester = nullptr;
    std::vector<std::string> fired;
    std::vector<Engine::EventToken> tokens;
};

std::shared_ptr<QuestCondition> Condition(ActionType action, std::vector<std::int32_t> ids,
                                          std::map<std::string, std::string> data = {}) {
    auto c = std::make_shared<QuestCondition>();
    c->QuestAction = action;
    c->ObjectIDs = std::move(ids);
    c->AdditionalData = std::move(data);
    return c;
}

TEST_F(QuestTesterTest, EachActionFiresTheSignalsOfAPlayerDoingIt) {
    Start();
    struct Case {
        std::shared_ptr<QuestCondition> condition;
        // Repeated actions go round the whole id list Count times: Place with {6, 7} and 2 gives
        // 6, 7, 6, 7. Craft and GetItem fire once and pass the count along. Attack takes the first
        // id as target and the second as weapon, leaving a third unused. An empty list means none
        // of the four signals is fired.
        std::vector<std::string> expected;
    } cases[] = {
        {Condition(ActionType::Place, {6, 7}, {{"Count", "2"}}),
         {"Player PlaceItem 6", "Player PlaceItem 7", "Player PlaceItem 6", "Player PlaceItem 7"}},
        {Condition(ActionType::Craft, {3, 4}, {{"Count", "2"}}),
         {"Craft CompleteCraft 3 2", "Craft CompleteCraft 4 2"}},
        {Condition(ActionType::Sleep, {1}), {"Player Sleep "}},
        {Condition(ActionType::GetItem, {4}, {{"Count", "5"}}), {"Inventory GetItem 4 5"}},
        {Condition(ActionType::Attack, {8, 9, 10}), {"Attack Attack 8 9"}},
        {Condition(ActionType::Tame, {2, 3}), {"Player Tame 2", "Player Tame 3"}},
        {Condition(ActionType::OpenMenu, {}, {{"Name", "Craft"}}), {}},
        {Condition(ActionType::HasItem, {7}, {{"Count", "1"}}), {"Inventory GetItem 7 1"}},
        {Condition(ActionType::Equip, {7}), {"Inventory EquipItem 7 "}},
        {Condition(ActionType::Eat, {5, 6}, {{"Count", "3"}}),
         {"Player Eat 5", "Player Eat 6", "Player Eat 5", "Player Eat 6", "Player Eat 5", "Player Eat 6"}},
        {Condition(ActionType::HasWorkbench, {12, 13}, {{"Level", "2"}}),
         {"Craft AddWorkbench 12|2 ", "Craft AddWorkbench 13|2 "}},
        {Condition(ActionType::Feed, {}), {"Player Feed "}},
        {Condition(ActionType::Harvest, {4}, {{"Count", "1"}}), {"Inventory GetItem 4 1"}},
        {Condition(ActionType::Level, {1}, {{"Count", "1"}}), {}},
        {Condition(ActionType::Unlock, {1}), {}},
        {Condition(ActionType::Parameter, {1}), {}},
        {Condition(ActionType::Use, {1}), {}},
        {Condition(ActionType::Timer, {1}), {}},
    };
    for (const Case& c : cases) {
        fired.clear();
        tester->PushConditionEvent(nullptr, *c.condition);
        EXPECT_EQ(fired, c.expected) << Engine::TypeRegistry::EnumName(c.condition->QuestAction);
    }
    // OpenMenu goes to the recorder and not through one of the collected signals, so its row
    // expects an empty list and the effect is checked here.
    EXPECT_EQ(Recorder()->GetEventValue("OpenMenu"), "Craft");
}

// Each row lacks something its action reads: a second id for Attack, a numeric Count, a Level, a
// Name or a known Category.
TEST_F(QuestTesterTest, AConditionMissingWhatItsActionReadsStopsWithAnError) {
    Start();
    const std::shared_ptr<QuestCondition> bad[] = {
        Condition(ActionType::Attack, {8}),
        Condition(ActionType::Eat, {5}),
        Condition(ActionType::Eat, {5}, {{"Count", "three"}}),
        Condition(ActionType::GetItem, {4}),
        Condition(ActionType::HasWorkbench, {12}),
        Condition(ActionType::OpenMenu, {}),
        Condition(ActionType::Craft, {}, {{"Category", "NoSuchType"}, {"Count", "1"}}),
    };
    for (const auto& c : bad) {
        fired.clear();
        EXPECT_THROW(tester->PushConditionEvent(nullptr, *c), std::runtime_error)
            << Engine::TypeRegistry::EnumName(c->QuestAction);
        // The error has to come before the first signal, so a bad condition leaves no half-done
        // action behind.
        EXPECT_TRUE(fired.empty());
    }
    // Commands take their quest from this field; 99 is in neither the quest nor the giver
    // document.
    tester->_questID = 99;
    EXPECT_THROW(tester->PutQuestAndCompleteIt(), std::runtime_error) << "no such quest";
    EXPECT_THROW(tester->CheckGiver(), std::runtime_error) << "no such giver";
}

TEST_F(QuestTesterTest, CheckingAnUnknownQuestWithNothingActiveFiresNothing) {
    Start();
    tester->_questID = 99;
    // True says that the command name is known, not that the quest exists: unlike putting quest
    // 99, checking it does not throw. An unknown name returns false.
    EXPECT_TRUE(tester->RunCommand("Check quest"));
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(ActiveIds().empty());
    EXPECT_FALSE(tester->RunCommand("Check everything"));
}

TEST_F(QuestTesterTest, PuttingAQuestCompletesItWithoutItsReward) {
    Start();
    tester->_questID = 1;
    ASSERT_TRUE(tester->RunCommand("Put quest to active and complete it"));
    EXPECT_EQ(ActiveIds(), (std::vector<int>{1}));
    // Complete, not RewardApplied, and still in the active list: this command stops short of the
    // reward.
    EXPECT_EQ(Tracker().GetQuest(1)->State(), QuestState::Complete);
}

TEST_F(QuestTesterTest, TheCheckStopsAfterThirtyRoundsWhenRewardsKeepAddingQuests) {
    // Quest i asks for a sleep and rewards quest i + 1.
    std::string quests = "[";
    // Quest 2, for instance, asks for a sleep and has the reward value 3. Quest 40 points to a
    // quest 41 that does not exist, which is harmless because the check ends long before.
    for (int id = 1; id <= 40; ++id)
        quests += std::string(id > 1 ? "," : "") + R"({"ID": )" + std::to_string(id) +
                  R"(, "Conditions": [{"QuestAction": "Sleep"}], "Rewards": [{"RewardType": "Quest", "_value": )" +
                  std::to_string(id + 1) + "}]}";
    quests += "]";
    // No givers, so after the first quest only rewards can add to the active list.
    Start(quests.c_str(), "[]");
    tester->_questID = 1;
    tester->Check();
    // Round n completes quest n, and its reward adds quest n + 1. After round 30 quest 30 has its
    // reward applied and quest 31 is active but untouched.
    EXPECT_EQ(ActiveIds(), (std::vector<int>{31})) << "30 rounds, the last reward's quest waits";
    EXPECT_EQ(Tracker().CompletedQuests().size(), 30u);
    EXPECT_EQ(Tracker().GetQuest(30)->State(), QuestState::RewardApplied);
    EXPECT_EQ(Tracker().GetQuest(31)->State(), QuestState::New);
}

TEST_F(QuestTesterTest, TheCheckWorksFromTheFrontOfTheActiveList) {
    Start();
    // Added before the check, so quest 1 joins the list behind it. The check works through both,
    // although only quest 1 was asked for.
    Manager().AddQuest(Tracker().GetQuest(3));
    tester->_questID = 1;
    tester->Check();
    EXPECT_EQ(fired.front(), "Player Sleep ") << "quest 3 was active first";
    EXPECT_TRUE(ActiveIds().empty());
    EXPECT_EQ(Tracker().GetQuest(1)->State(), QuestState::RewardApplied);
}

const char* kGiverQuests = R"([{"ID": 3, "IsRepeatable": true, "Conditions": [{"QuestAction": "Sleep"}]}])";
// The giver passes when "Ready" has been recorded and "NeverRecorded" has not.
const char* kGiver = R"([{"QuestID": 3, "Triggers": {"Ready": true, "NeverRecorded": false}}])";

// "Check giver success" records the expected triggers: the giver adds its quest by itself, during the
// recording, before the check adds it.
TEST_F(QuestTesterTest, ACheckedGiverAddsItsQuestByItselfThenTheCheckRunsIt) {
    Start(kGiverQuests, kGiver);
    bool addedByGiver = false;
    // Looks at the tracked quests while "Ready" is being signalled, so a true value shows that the
    // giver acted during the recording and not that the command added the quest later.
    tokens.push_back(container->Resolve<EventAggregatorSignal>()->Listen([&](std::string name) {
        if (name == "Ready") addedByGiver = Manager().QuestOnTrack(Tracker().GetQuest(3));
    }));
    tester->_questID = 3;
    ASSERT_TRUE(tester->RunCommand("Check giver success"));
    EXPECT_TRUE(addedByGiver);
    // The quest is added by the giver and then by the check, yet its sleep is fired just once.
    EXPECT_EQ(fired, (std::vector<std::string>{"Player Sleep "}));
    EXPECT_EQ(Tracker().GetQuest(3)->State(), QuestState::RewardApplied);
}

// "Check giver fail" records the triggers expected not recorded: the giver's check cannot pass after.
TEST_F(QuestTesterTest, AFailedGiverCheckKeepsTheGiverFromAddingItsQuest) {
    Start(kGiverQuests, kGiver);
    tester->_questID = 3;
    ASSERT_TRUE(tester->RunCommand("Check giver fail"));
    EXPECT_TRUE(Recorder()->IsEventRecived("NeverRecorded"));
    EXPECT_FALSE(Recorder()->IsEventRecived("Ready"));
    // Would satisfy the giver on its own, but "NeverRecorded" is already in the recordings, so the
    // quest stays out.
    Recorder()->ReportEvent("Ready");
    EXPECT_TRUE(ActiveIds().empty());
    EXPECT_TRUE(fired.empty());
}

// Counterpart to the test above with the same documents: "Ready" alone is enough, so there it is
// the failed check that holds the quest back.
TEST_F(QuestTesterTest, WithoutAFailedCheckTheGiverAddsItsQuestOnItsTrigger) {
    Start(kGiverQuests, kGiver);
    Recorder()->ReportEvent("Ready");
    EXPECT_EQ(ActiveIds(), (std::vector<int>{3}));
}

TEST_F(QuestTesterTest, ACompletedGiverQuestIsNotChecked) {
    Start(kGiverQuests, kGiver);
    // Marks the quest as completed up front. The giver check then does nothing, even though the
    // document calls the quest repeatable.
    Tracker().AddQuestToComplete(3);
    tester->_questID = 3;
    tester->CheckGiver();
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(ActiveIds().empty());
}

// A giver adds a quest while the walk runs: that quest waits for the next walk.
TEST_F(QuestTesterTest, CompletingActiveQuestsWalksTheListAsItWasWhenTheWalkBegan) {
    const char* quests = R"([
      {"ID": 1, "Conditions": [{"QuestAction": "OpenMenu", "AdditionalData": {"Name": "Craft"}}]},
      {"ID": 3, "Conditions": [{"QuestAction": "Sleep"}]}])";
    // Quest 3's giver waits for the very event that completing quest 1 records, so the list grows
    // in the middle of the walk.
    Start(quests, R"([{"QuestID": 3, "Triggers": {"OpenMenu": true}}])");
    Manager().AddQuest(Tracker().GetQuest(1));
    ASSERT_TRUE(tester->RunCommand("Complete active quests"));
    // Quest 1 stays in the list after completion, and quest 3 is appended behind it.
    EXPECT_EQ(ActiveIds(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(fired.empty()) << "quest 3's sleep is not fired in this walk";
    EXPECT_EQ(Tracker().GetQuest(1)->State(), QuestState::Complete);
    // The second walk reaches quest 3 and fires its sleep, the only signal collected in the whole
    // test.
    tester->CompleteActiveQuests();
    EXPECT_EQ(fired, (std::vector<std::string>{"Player Sleep "}));
}

}  // namespace
