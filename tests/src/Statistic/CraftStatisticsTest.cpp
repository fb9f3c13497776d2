// The crafting statistics: the plain counter model fed by the bus and saved at once through the root's
// driver, the per-workbench totals, the upgrade answers, and the scene models' pause save.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../Storage/StorageFixture.h"
#include "Architecture/Core/Model/ModelManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/BuildSystem/ConstructionAssemble/AssembleController.h"
#include "Game/Core/BuildSystem/Upgrade/UpgradeController.h"
#include "Game/Core/CraftSystem/Events/CraftCompleteEvent.h"
#include "Game/NewScripts/CoreLogic/Statistics/CoreExecutionPriorityAttribute.h"
#include "Game/NewScripts/CoreLogic/Statistics/Craft/WorkbenchController.h"
#include "Game/NewScripts/CoreLogic/Statistics/Craft/WorkbenchModel.h"
#include "Game/NewScripts/CoreLogic/Statistics/Craft/WorkbenchStatisticModel.h"
#include "Game/NewScripts/CoreLogic/Statistics/StatisticsManager.h"
#include "StatisticsSceneContent.h"
#include "engine/core/Runtime.h"

namespace {

using namespace StorageTests;
using namespace Game::NewScripts::CoreLogic::Statistics;
using Game::Constants::BalanceConverter;
using AssembledEvent = Game::BuildSystem::ConstructionAssemble::AssembleController::ConstructionAssembled;
using UpgradeEvent = Game::BuildSystem::Upgrade::UpgradeController::ConstructionUpgradeEvent;

// The stored records are looked up under these exact texts. If a key changes, records saved under
// the old one are no longer found.
constexpr const char* ManagerKey = "_Game.NewScripts.CoreLogic.Statistics.StatisticManagerState";
constexpr const char* BenchesKey = "_Game.NewScripts.CoreLogic.Statistics.Craft.WorkbenchesData";
constexpr const char* CraftedKey = "_Game.NewScripts.CoreLogic.Statistics.Craft.WorkbenchStatisticsData";

// Gives the tests the root's bus and model manager, and reads saved records back as raw text, so a
// test checks what was really stored and not what a model holds in memory.
class CraftStatistics : public StorageFixture {
protected:
    CraftStatistics() : StorageFixture(true) {}

    std::string Stored(const std::string& key) {
        auto prefs = DataBaseManager::DataBasePrefs();
        std::string v;
        return prefs && prefs->TryGetKey(key, v) ? v : std::string("<none>");
    }
    Architecture::EventManager::EventManager& Bus() { return *root->EventManager(); }
    // The reference outlives this function because the model manager shares ownership of the
    // model. Registration has to come before the events, since it connects the manager to the bus
    // and loads its stored record.
    StatisticsManager& RegisterManager() {
        auto manager = std::make_shared<StatisticsManager>();
        root->ModelManager()->AddModel(manager);
        return *manager;
    }
    // The game scene's statistics object; its start list subscribes the controller in the next frame.
    void PlaceSceneModels() {
        {
            // The inner block closes the batch before the frame below. The objects must be live by
            // then, or that frame could not run their start list.
            Engine::Runtime::Batch batch(*runtime);
            Content::Scenes::StatisticsSceneContent::BuildGameScene({});
        }
        Frame();
    }
    // Searches again at each call, so it finds the new model after the scene object has been
    // destroyed and placed again.
    Craft::WorkbenchModel* Benches() { return runtime->FindObjectOfType<Craft::WorkbenchModel>(true); }
    Craft::WorkbenchStatisticModel* Crafted() {
        return runtime->FindObjectOfType<Craft::WorkbenchStatisticModel>(true);
    }
};

TEST_F(CraftStatistics, EachFinishedCraftCountsOnceAndTheRecordIsSavedAtOnce) {
    ASSERT_NE(root->SerializerManager(), nullptr) << "the slot's driver is up";
    StatisticsManager& manager = RegisterManager();
    // The two events differ only in their second argument, 0 and 57. Both count as one craft of
    // 11000004, which gives 2 and not a sum of yields.
    Bus().PushEvent(Game::Craft::CraftCompleteEvent(11000004, 0));
    Bus().PushEvent(Game::Craft::CraftCompleteEvent(11000004, 57));  // another place, another yield
    EXPECT_EQ(manager.ItemCraftedCount(11000004u), 2);
    EXPECT_EQ(manager.ItemCraftedCount(11000001u), 0);
    // Compares the whole record. Asking for 11000001 just before must not have added an entry for
    // it.
    EXPECT_EQ(Stored(ManagerKey), R"({"CollectedItems":{"11000004":2},"RepairedItems":{},"Data":{}})");
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "[Model]"), 0);
}

TEST_F(CraftStatistics, AssembliesCountByNameAndRegisteringARepairRaisesOnlyZero) {
    StatisticsManager& manager = RegisterManager();
    const std::int32_t id = BalanceConverter::ToId("StoneAxe");
    const std::string name = BalanceConverter::ToName(id).value_or("?");
    // Three assemblies give the name a count of 3 without any registration.
    for (int i = 0; i < 3; ++i) Bus().PushEvent(AssembledEvent(id));
    // An entry that exists with 0 is a different case from a missing one; both must go to 1.
    manager.Data()->RepairedItems["Untouched"] = 0;

    struct Case {
        std::string name;
        int expected;
    } cases[] = {{name, 3}, {"NewPart", 1}, {"Untouched", 1}};
    // Registration lifts a count to at least 1: 3 stays 3, a missing entry becomes 1 and a stored
    // 0 becomes 1.
    for (const Case& c : cases) {
        manager.TryRegisterRepairedItem(c.name);
        EXPECT_EQ(manager.ItemRepairedCount(c.name), c.expected) << c.name;
    }
    manager.TryRegisterRepairedItem("NewPart");
    EXPECT_EQ(manager.ItemRepairedCount("NewPart"), 1) << "a second registration changes nothing";
    EXPECT_NE(Stored(ManagerKey).find("\"NewPart\":1"), std::string::npos) << Stored(ManagerKey);
    EXPECT_NE(Stored(ManagerKey).find("\"" + name + "\":3"), std::string::npos) << Stored(ManagerKey);
}

TEST_F(CraftStatistics, AStoredRecordComesBackAtRegistration) {
    RegisterManager();
    Bus().PushEvent(Game::Craft::CraftCompleteEvent(11000001, 0));
    // This manager is created after the event was delivered, so its count of 1 can only come from
    // the stored record.
    auto again = std::make_shared<StatisticsManager>();
    root->ModelManager()->AddModel(again);
    EXPECT_EQ(again->ItemCraftedCount(11000001u), 1);
}

// Without a root (so without a driver) a counter update inside a delivery neither throws nor saves.
TEST(CraftStatisticsAlone, SavingWithoutADriverWarnsAndKeepsTheCount) {
    Testing::LogCapture log;
    auto manager = std::make_shared<StatisticsManager>();
    EXPECT_NO_THROW(manager->TryRegisterRepairedItem("Raft"));
    Game::Craft::CraftCompleteEvent crafted(5, 0);
    // The handler is called directly, because without a root there is no bus to deliver the event.
    EXPECT_NO_THROW(manager->OnItemCollected(crafted));
    EXPECT_EQ(manager->ItemRepairedCount("Raft"), 1);
    EXPECT_EQ(manager->ItemCraftedCount(5u), 1);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning,
                        "[Model] No persistence driver: _Game.NewScripts.CoreLogic.Statistics.StatisticsManager is "
                        "not saved"));
}

TEST(CraftStatisticsAlone, ThePriorityAttributeCannotBeBuilt) {
    EXPECT_THROW(Game::NewScripts::CoreLogic::CoreExecutionPriorityAttribute(1), Architecture::NotImplementedException);
    // The priority is read from a constant of the class, so no attribute object is needed.
    EXPECT_EQ(StatisticsManager::CoreExecutionPriority, 1);
}

TEST(CraftStatisticsAlone, AddingCraftedRaisesTheBenchAndTheTotals) {
    struct Case {
        const char* bench;
        int perBenchItem, perBenchAll, totalItem, totalAll, otherItem;
    } cases[] = {
        {"Furnace", 4, 4, 4, 4, 0},
        {"ALL_BENCHES", 8, 8, 8, 8, 0},  // the bench key is the totals key: both additions land there
    };
    for (const Case& c : cases) {
        // Fresh data for each case, so that the totals of one do not add to the next.
        Craft::WorkbenchStatisticsData data;
        // One call adds the amount under the bench and again under the totals, each time for the
        // item and for all items. "Furnace" gets 4 in each of the four places. For "ALL_BENCHES"
        // both additions hit the same entry, so 4 + 4 = 8.
        data.AddWorkbenchCrafted(c.bench, 7, 4);
        EXPECT_EQ(data.Crafted(c.bench, 7), c.perBenchItem) << c.bench;
        EXPECT_EQ(data.Crafted(c.bench, Craft::WorkbenchStatisticData::ALL_ITEMS), c.perBenchAll) << c.bench;
        EXPECT_EQ(data.Crafted("ALL_BENCHES", 7), c.totalItem) << c.bench;
        // -1 is the key of the all-items total, the same entry that ALL_ITEMS names above.
        EXPECT_EQ(data.Crafted("ALL_BENCHES", -1), c.totalAll) << c.bench;
        EXPECT_EQ(data.Crafted(c.bench, 8), c.otherItem) << c.bench;
        EXPECT_EQ(data.Crafted("Missing", 7), 0) << c.bench;
    }
    Craft::WorkbenchStatisticData one;
    one.AddCrafted(3, 2);
    one.AddCrafted(4, 5);
    EXPECT_EQ(one.Crafted(3), 2);
    // The total runs over different items: 2 of item 3 and 5 of item 4 make 7.
    EXPECT_EQ(one.Crafted(-1), 7);
}

TEST_F(CraftStatistics, AnUpgradeAnswerListsItsConstructionOnceAndOnlyRewritesItsTypeText) {
    PlaceSceneModels();
    const std::int32_t id = BalanceConverter::ToId("StoneAxe");
    const std::string name = BalanceConverter::ToName(id).value_or("?");
    Bus().PushEvent(UpgradeEvent(id));
    // A reference to the model's own map, so the edits below change what the next event finds.
    auto& entries = Benches()->Data()->WorkbenchData;
    ASSERT_EQ(entries.size(), 1u);
    entries[name].WorkbenchType = "changed";
    entries[name].Level = 4;
    Bus().PushEvent(UpgradeEvent(id));
    // Still one entry after the edits and the second event. Had the model used a key other than
    // name, the indexing above would have inserted a second one.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[name].WorkbenchType, name);
    EXPECT_EQ(entries[name].Level, 4) << "only the type text is written";
    EXPECT_EQ(Content::Scenes::StatisticsSceneContent::Summary(),
              "  statistics: 1 upgrades answered (" + name + "); crafted per workbench 0\n");
}

TEST_F(CraftStatistics, SceneRecordsAreSavedOnPauseNotOnResumeAndComeBackWithoutTheRunCounts) {
    PlaceSceneModels();
    const std::int32_t id = BalanceConverter::ToId("StoneAxe");
    Bus().PushEvent(UpgradeEvent(id));
    // Adds 3 to item 7 and to the bench total, which is why the saved text holds 3 under both "7"
    // and "-1".
    Crafted()->AddWorkbenchCrafted("Furnace", 7, 3);
    EXPECT_EQ(Crafted()->WorkbenchModel(), Benches()) << "found once at initialization";
    // The pause must write both records before it returns, since they are read back without a
    // frame in between.
    runtime->SetPause(true);
    const std::string benches = Stored(BenchesKey);
    const std::string crafted = Stored(CraftedKey);
    EXPECT_NE(benches, "<none>");
    EXPECT_NE(crafted.find("\"Furnace\":{\"CraftedItems\":{\"-1\":3,\"7\":3}}"), std::string::npos) << crafted;

    // Raises the count in memory to 4 while the stored record still says 3, so a save on resume
    // would change the text compared below.
    Crafted()->AddWorkbenchCrafted("Furnace", 7, 1);
    runtime->SetPause(false);
    EXPECT_EQ(Stored(CraftedKey), crafted) << "the resume saves nothing";

    // Another run of the scene: the stored totals come back, this run's counts start empty.
    runtime->DestroyImmediate(runtime->FindObject(Content::Scenes::StatisticsSceneContent::ObjectName));
    PlaceSceneModels();
    // 3 and not 4: the craft added after the pause was never stored and went with the destroyed
    // scene.
    EXPECT_EQ(Crafted()->GetWorkbenchCrafted("Furnace", 7), 3);
    // The run counts are kept apart from the totals and are not restored with them.
    EXPECT_EQ(Crafted()->GetWorkbenchCraftedSession("Furnace", 7), 0);
    EXPECT_EQ(Benches()->Data()->WorkbenchData.size(), 1u);
    Crafted()->AddWorkbenchCrafted("Furnace", 7, 2);
    // Only the 2 crafted in this run, although the restored total for the bench is now 5.
    EXPECT_EQ(Crafted()->GetWorkbenchCraftedSession("ALL_BENCHES", -1), 2);
    runtime->Quit();
    // The 3 that were restored plus the 2 of this run.
    EXPECT_NE(Stored(CraftedKey).find("\"7\":5"), std::string::npos) << "the quit saves";
}

}  // namespace
