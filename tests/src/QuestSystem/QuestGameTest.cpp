// Quests over the game's own services: the inventory on a real slot database with the drop manager
// (has-item conditions, item rewards), the wallet, and saves of the quest state through the slot's
// key-value store, read back after the slot database is opened again.
#include <gtest/gtest.h>

#include <iostream>
#include <stdexcept>
#include <string>

#include "../Drop/DropScene.h"
#include "QuestFixture.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Systems/QuestSystem/Helpers/QuestConstants.h"
#include "Systems/QuestSystem/InventorySignal.h"
#include "Systems/QuestSystem/Observers/SaveObs/EventAggregatorObserver.h"
#include "Systems/QuestSystem/Observers/SaveObs/QuestObserver.h"
#include "Systems/QuestSystem/Rewards/CoinsReward.h"
#include "Systems/QuestSystem/Rewards/ItemReward.h"
#include "Systems/QuestSystem/Rewards/QuestReward.h"
#include "Systems/Wallet/WalletsManager.h"
#include "engine/prefs/Prefs.h"

namespace {

using namespace Systems::QuestSystem;
using Configurations::QuestState;
using DropTests::DropManager;
using Game::DataBase::DataBaseManager;
using Helpers::QuestConstants;
using Patterns::SaveSystems::SaveController;
using StorageTests::kStone;
using StorageTests::kWood;

// Quest 1: hold 9 wood. Quest 2: hold 2 stone; rewards 5 coins, 40 wood (more than 11 slots hold
// less what is there), quest 3. Quest 3: eat twice, then sleep (two conditions). Quest 4: coins 0,
// "coins" 3, an item without a count. Givers: quest 2 on "Go".
const char* kDocument = R"([
  {"ID": 1, "Conditions": [{"QuestAction": "HasItem", "ObjectIDs": [11000001], "AdditionalData": {"Count": "9"}}]},
  {"ID": 2, "Conditions": [{"QuestAction": "HasItem", "ObjectIDs": [11000002], "AdditionalData": {"Count": "2"}}],
   "Rewards": [{"RewardType": "Coins", "_value": 5}, {"RewardType": "Item", "_value": "11000001|400"},
               {"RewardType": "Quest", "_value": "3"}]},
  {"ID": 3, "Conditions": [{"QuestAction": "Eat", "ObjectIDs": [10000001], "AdditionalData": {"Count": "2"}},
                           {"QuestAction": "Sleep"}]},
  {"ID": 4, "Conditions": [{"QuestAction": "Sleep"}],
   "Rewards": [{"RewardType": "Coins", "_value": 0}, {"RewardType": "coins", "_value": 3},
               {"RewardType": "Item", "_value": "11000001"}]}
])";
const char* kGivers = R"([{"QuestID": 2, "Triggers": {"Go": true}}])";

// A reward that fails on its first grant.
class FailingOnce : public Rewards::RewardItem {
public:
    FailingOnce() : RewardItem("Test", {}) {}
    void ApplyReward() override {
        ++calls;
        if (calls == 1) throw std::runtime_error("out of order");
        SetIsRewardApplied(true);
    }
    int calls = 0;
};

class QuestGameTest : public Testing::QuestFixtureOn<DropTests::DropScene> {
protected:
    QuestGameTest() : previousPrefs(Engine::Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>())) {
        SaveController::ResetForTests();
        BuildQuests(kDocument, kGivers);
    }
    ~QuestGameTest() override {
        if (HasFailure()) std::cout << log.Dump();
        runtime.reset();
        SaveController::ResetForTests();
        Engine::Prefs::SetStore(previousPrefs);
    }
    std::shared_ptr<QuestUnit> Quest(int id) { return Tracker().GetQuest(id); }
    int Coins() { return Systems::Wallet::WalletsManager::Instance()->GetWallet("HARD")->Currency(); }
    long long Held(int id) {
        long long n = 0;
        for (const auto& r : inventory->AllRecords())
            if (r->Id() == id) n += r->Count();
        return n;
    }
    void Give(int id, int count) {
        inventory->Add(StorageTests::Item(id, count));
        container->Resolve<InventorySignal>()->Fire("GetItem", std::to_string(id), std::to_string(count));
    }
    std::string Entry(int quest, std::size_t condition, const std::string& key) {
        const auto& data = (*Quest(quest)->Conditions)[condition]->AdditionalData;
        auto it = data.find(key);
        return it == data.end() ? "-" : it->second;
    }
    // Every owner writes, then the one commit.
    void Save() {
        EXPECT_TRUE(SaveController::OnSave().Raise("OnSave", 1).empty());
        DataBaseManager::Instance()->CommitDatabase();
    }
    // The slot database opened again by a fresh run, the quest context built over it.
    void Reopen() {
        templates.reset();
        runtime.reset();
        SaveController::ResetForTests();
        DataBaseManager::SetSaveIdSource([] { return 1; });
        runtime = std::make_unique<Engine::Runtime>();
        root = Engine::SceneObject::Create("Root")->AddComponent<AppRoot::ApplicationManager>();
        Engine::SceneObject::Create("~DataBaseManager")->AddComponent<DataBaseManager>();
        {
            Engine::Runtime::Batch batch(*runtime);
            PlaceRegistry();
        }
        Frame();
        inventory = model->GetOrCreateStorage(0, 11);
        BuildQuests(kDocument, kGivers);
    }
    std::string Stored(const char* key) {
        std::string text;
        DataBaseManager::DataBasePrefs()->TryGetKey<std::string>(key, text);
        return text;
    }
    void Store(const char* key, const std::string& text) {
        DataBaseManager::DataBasePrefs()->WriteKey<std::string>(key, text);
    }

    std::shared_ptr<Engine::PrefsStore> previousPrefs;
};

TEST_F(QuestGameTest, HasItemCountsTheHoldingOnEveryEvaluation) {
    // one wood held: set-up counts 1; a second one arrives: 1 + 2
    Give(kWood, 1);
    Manager().AddQuest(Quest(1));
    EXPECT_EQ(Entry(1, 0, "o_hasItem_ids"), "1");
    Give(kWood, 1);
    EXPECT_EQ(Entry(1, 0, "o_hasItem_ids"), "3");
    EXPECT_EQ(Entry(1, 0, QuestConstants::ADDITIONAL_PROGRESS), "3/9");
    Give(kStone, 1);  // not listed
    EXPECT_EQ(Entry(1, 0, "o_hasItem_ids"), "3");

    // two stone held: quest 2 completes while it is added, before OnQuestAdded
    Give(kStone, 1);
    QuestState seen = QuestState::Unknown;
    auto token = QuestGameManager::OnQuestAdded.Add([&](const auto& q) { seen = q->State(); });
    Manager().AddQuest(Quest(2));
    QuestGameManager::OnQuestAdded.Remove(token);
    EXPECT_EQ(seen, QuestState::Complete);
}

TEST_F(QuestGameTest, RewardsGrantOnceAndLoseNoItem) {
    // a quest document's reward list: "coins" left out with its line, the item without a count too
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Incorrect reward type coins!"));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "item reward \"11000001\" has no count"));
    ASSERT_EQ(Quest(4)->Rewards.size(), 1u);

    // coins 0: applied, the wallet unchanged
    const int before = Coins();
    Manager().AddQuest(Quest(4));
    Manager().CompleteQuest(Quest(4));
    EXPECT_TRUE(Manager().ApplyReward(Quest(4)));
    EXPECT_TRUE(Quest(4)->Rewards[0]->IsRewardApplied());
    EXPECT_EQ(Coins(), before);

    // 400 wood into 11 slots holding 2 wood and a stone: what fits goes in, the rest into a sack
    Give(kWood, 2);
    Give(kStone, 2);
    Manager().AddQuest(Quest(3));  // already active when its quest reward comes
    Manager().AddQuest(Quest(2));
    ASSERT_EQ(Quest(2)->State(), QuestState::Complete);
    EXPECT_TRUE(Manager().ApplyReward(Quest(2)));
    EXPECT_EQ(Coins(), before + 5);
    EXPECT_EQ(Held(kWood), 10 * 30);
    EXPECT_EQ(Held(kWood) + SackTotals()[kWood], 2 + 400);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "the inventory is full"));
    EXPECT_EQ(Manager().ActiveQuests().size(), 3u);  // quest 3 not added twice
    EXPECT_FALSE(Manager().ApplyReward(Quest(2)));   // RewardApplied: nothing again
    EXPECT_EQ(Coins(), before + 5);
}

TEST_F(QuestGameTest, AFailingRewardKeepsTheQuestCompleteAndTheRestUngranted) {
    auto quest = Quest(4);
    auto coins = std::make_shared<Rewards::CoinsReward>(7);
    auto failing = std::make_shared<FailingOnce>();
    auto third = std::make_shared<Rewards::CoinsReward>(100);
    quest->Rewards = {coins, failing, third};
    Manager().AddQuest(quest);
    Manager().CompleteQuest(quest);
    const int before = Coins();
    EXPECT_FALSE(Manager().ApplyReward(quest));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "reward Test failed: out of order"));
    EXPECT_EQ(quest->State(), QuestState::Complete);
    EXPECT_EQ(Coins(), before + 7);
    EXPECT_TRUE(Manager().ApplyReward(quest));
    EXPECT_EQ(Coins(), before + 107);  // the first not again, the third once
    EXPECT_EQ(failing->calls, 2);
    EXPECT_EQ(quest->State(), QuestState::RewardApplied);
}

TEST_F(QuestGameTest, TheQuestStateSurvivesASaveAndAReopen) {
    SaveController::SetIsLaunched(true);
    Recorder()->ReportEvent("OpenMenu", "Build");
    Give(kStone, 2);
    Give(kWood, 3);
    Manager().AddQuest(Quest(1));  // InProgress, counter 3
    Manager().AddQuest(Quest(2));  // Complete at once
    Manager().AddQuest(Quest(4));
    Manager().CompleteQuest(Quest(4));
    Manager().ApplyReward(Quest(4));
    Manager().RemoveQuest(Quest(4));                            // taken, not repeatable: completed
    (*Quest(1)->Conditions)[0]->AdditionalData["Count"] = "7";  // as an older configuration had it
    Save();
    EXPECT_NE(Stored("QUEST_OBSERVER").find("\"CompletedQuests\":[4]"), std::string::npos);

    Reopen();
    EXPECT_EQ(Recorder()->GetEventValue("OpenMenu"), "Build");
    EXPECT_TRUE(Tracker().IsComplete(4));
    EXPECT_EQ(Quest(4)->State(), QuestState::RewardApplied);
    EXPECT_FALSE(Manager().QuestOnTrack(Quest(4)));
    EXPECT_TRUE(Manager().QuestOnTrack(Quest(1)));
    EXPECT_EQ(Entry(1, 0, "Count"), "7");
    EXPECT_EQ(Entry(1, 0, "o_hasItem_ids"), "6");  // 3 stored, then the 3 held counted again at set-up
    EXPECT_EQ(Quest(2)->State(), QuestState::Complete);
    EXPECT_TRUE(Manager().QuestOnTrack(Quest(2)));
    EXPECT_EQ(runtime->FindObject("!QuestObserver2HasItem0"), nullptr);  // a Complete quest: no observers
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "is damaged"), 0);
}

TEST_F(QuestGameTest, RestoringTakesConditionsByPositionAndSetsDamagedTextsAside) {
    SaveController::SetIsLaunched(true);
    struct Case {
        const char* what;
        const char* key;
        std::string text;
        const char* logged;  // "" when the text is good
    };
    const Case cases[] = {
        {"a newer configuration with one more condition keeps the old ones by position", "QUEST_OBSERVER",
         R"({"CompletedQuests":[],"Quests":[{"ID":3,"AdditionalData":{"a":"b"},"Conditions":[{"AdditionalData":{"Count":"5","o_eat_ids":"1"}}]}],"QuestStates":{"3":2}})",
         ""},
        {"an empty EAGGR leaves the recorder empty", "EAGGR", R"({"RecievedEvents":{}})", ""},
        {"not JSON", "QUEST_OBSERVER", "{oops", "stored \"QUEST_OBSERVER\" is damaged (not a JSON object)"},
        {"a state outside QuestState", "QUEST_OBSERVER", R"({"QuestStates":{"3":9}})", "not a quest state number"},
        {"a key that is no id", "QUEST_OBSERVER", R"({"QuestStates":{"three":2}})", "is not a decimal quest id"},
        {"an event value that is no text", "EAGGR", R"({"RecievedEvents":{"Go":1}})",
         "stored \"EAGGR\" is damaged (the value of event \"Go\" is not a text)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder()->ReportEvent("Kept");
        Store(c.key, c.text);
        DataBaseManager::Instance()->CommitDatabase();
        log.Clear();
        Reopen();
        if (*c.logged) {
            EXPECT_EQ(log.Count(Engine::LogLevel::Error, "is damaged"), 1);
            EXPECT_TRUE(log.Has(Engine::LogLevel::Error, c.logged));
            EXPECT_EQ(Manager().ActiveQuests().size(), 0u);
        } else {
            EXPECT_EQ(log.Count(Engine::LogLevel::Error, "is damaged"), 0);
        }
        Store(c.key, "");
        DataBaseManager::Instance()->CommitDatabase();
    }
    // (the first case, read by the last reopen's predecessor, is checked on its own below)
    Store("QUEST_OBSERVER", cases[0].text);
    Store("EAGGR", R"({"RecievedEvents":{}})");
    DataBaseManager::Instance()->CommitDatabase();
    Reopen();
    EXPECT_FALSE(Recorder()->IsEventRecived("Kept"));
    EXPECT_EQ(Quest(3)->AdditionalData.at("a"), "b");
    EXPECT_EQ(Entry(3, 0, "Count"), "5");  // the stored parameter, not the configured 2
    EXPECT_EQ(Entry(3, 0, "o_eat_ids"), "1");
    EXPECT_EQ(Entry(3, 0, QuestConstants::ADDITIONAL_PROGRESS), "0/5");
    EXPECT_EQ(Entry(3, 1, QuestConstants::ADDITIONAL_PROGRESS), "0/1");  // the new condition as configured
    EXPECT_TRUE(Manager().QuestOnTrack(Quest(3)));
}

TEST_F(QuestGameTest, ASlotNeverLaunchedReadsNothing) {
    Store("EAGGR", R"({"RecievedEvents":{"Go":""}})");
    DataBaseManager::Instance()->CommitDatabase();
    Reopen();
    EXPECT_FALSE(Recorder()->IsEventRecived("Go"));
    EXPECT_FALSE(Manager().QuestOnTrack(Quest(2)));
}

}  // namespace
