// The player's crafting actions: starting (multiplier, smallest stacks first, one process per place),
// the hand craft handing itself out, taking only when every result fits, cancelling with a refund
// (spilled when full), acceleration prices and short wallets, the instant craft through an
// intermediate recipe and its refusals, an instant craft cancelled after a restart, a restart, and a
// recipe whose results were removed.
#include <gtest/gtest.h>

#include "CraftActionsScene.h"
#include "Architecture/EventManager/EventManager.h"
#include "Game/Core/CraftSystem/Events/CraftCompleteEvent.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Services/ConcreteServices/Analytics/DummyAnalyticsBehaviour.h"

using namespace CraftTests;
using StorageTests::kFiber;
using StorageTests::kStone;
using StorageTests::kWood;

namespace {

struct Completed : std::enable_shared_from_this<Completed> {
    std::vector<std::pair<int, int>> seen;  // item id, place
    void On(Game::Craft::CraftCompleteEvent& e) { seen.emplace_back(e.ItemId(), e.CraftSourceId()); }
};

class CraftControllerTest : public CraftActionsScene {
protected:
    CraftControllerTest() {
        // 9101: 2 Wood + 1 Stone -> 1 Rope, 10 s by hand.
        Recipe(9101, 0, 10.0f, kRopeItem);
        Ingredient(9101, kWood, 2);
        Ingredient(9101, kStone, 1);
        root->EventManager()->SubscribeTo(completed, &Completed::On);
    }
    // "Craft" / "Finished" reports; without an analytics service they reach the logging dummy.
    int Finished() const {
        return log.Count(std::string(Services::ConcreteServices::Analytics::DummyAnalyticsBehaviour::Prefix) +
                         " Craft Finished:");
    }
    std::shared_ptr<Completed> completed = std::make_shared<Completed>();
};

TEST_F(CraftControllerTest, AStartTakesTheIngredientsTimesTheMultiplierAndTheHandCraftHandsItselfOut) {
    Store(kWood, 5, 0);
    Store(kWood, 2, 1);
    Store(kWood, 4, 2);
    Store(kStone, 10, 3);
    std::vector<int> took;
    CraftController::OnItemTook().Add([&](const StorageTests::ItemRecordPtr& r) { took.push_back(r->Count()); });

    Start(9101, 3);
    auto process = craft->Process();
    ASSERT_TRUE(process && process->IsInitialized());
    EXPECT_EQ(process->InstanceId, 0);
    EXPECT_EQ(process->Multiplier, 3);
    EXPECT_DOUBLE_EQ(process->TotalTime().TotalSeconds(), 30.0);
    // 6 Wood from the smallest stacks first: the 2 and the 4 are gone, the 5 stays.
    ASSERT_EQ(inventory->AllRecords().size(), 2u);
    EXPECT_EQ((*inventory)[0]->Count(), 5);
    EXPECT_EQ(Held(kStone), 7);

    // A second start (or instant craft) at the same place is refused and spends nothing.
    Coins(50);
    Start(9101, 1);
    crafter->ImmediateCraft(craft->CraftRuntimeData(), 5);
    EXPECT_EQ(craft->Process(), process);
    EXPECT_EQ(Held(kWood), 5);
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(log.Count("A craft is running at place 0"), 2);

    clock->Advance(29.0);
    Frame();
    EXPECT_EQ(Held(kRopeItem), 0);
    clock->Advance(1.0);
    Frame();
    EXPECT_EQ(Held(kRopeItem), 3);
    EXPECT_FALSE(process->IsInitialized());
    EXPECT_EQ(CraftController::LoadData(0), nullptr);
    EXPECT_EQ(craft->Process(), nullptr);
    EXPECT_EQ(took, std::vector<int>{3});
    EXPECT_EQ(completed->seen, (std::vector<std::pair<int, int>>{{kRopeItem, 0}}));
    EXPECT_EQ(Finished(), 1);
}

TEST_F(CraftControllerTest, AFullInventoryKeepsTheCraftAndOnlyThePlayersTakeShowsTheTip) {
    Store(kWood, 2);
    Store(kStone, 1);
    Start(9101);
    for (int slot = 0; inventory->HasEmptySlot(); ++slot) Store(kFiber, 30);
    clock->Advance(10.0);
    Frame();
    auto process = craft->Process();
    ASSERT_TRUE(process && process->IsInitialized());
    EXPECT_EQ(process->CraftState, CraftStates::Take);
    EXPECT_FALSE(Tipped("Inventory is full!"));
    EXPECT_EQ(Finished(), 1);  // sent on every attempt

    crafter->TakeCrafted(process, true);
    EXPECT_TRUE(Tipped("Inventory is full!"));
    EXPECT_EQ(Finished(), 2);
    EXPECT_EQ(Held(kRopeItem), 0);
    ForgetCachedProcesses();
    ASSERT_NE(CraftController::LoadData(0), nullptr);

    inventory->Discard(inventory->AllRecords().back(), 30);
    crafter->TakeCrafted(craft->Process(), true);
    EXPECT_EQ(Held(kRopeItem), 1);
    EXPECT_EQ(CraftController::LoadData(0), nullptr);
}

TEST_F(CraftControllerTest, ARefusedWriteAtTheTakeKeepsTheCraftWithoutTheFullInventoryTip) {
    Store(kWood, 2);
    Store(kStone, 1);
    Start(9101);
    auto process = craft->Process();
    ASSERT_TRUE(process && process->IsInitialized());
    FailInsertsWhen("1");
    clock->Advance(10.0);
    Frame();  // the hand-out is refused
    crafter->TakeCrafted(process, true);
    EXPECT_FALSE(Tipped("Inventory is full!")) << "there is room";
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "TakeCrafted"));
    EXPECT_TRUE(process->IsInitialized());
    EXPECT_EQ(Held(kRopeItem), 0);
    ForgetCachedProcesses();
    EXPECT_NE(CraftController::LoadData(0), nullptr);

    Db()->Connection()->Execute("drop trigger FailInsert");
    crafter->TakeCrafted(craft->Process(), true);
    EXPECT_EQ(Held(kRopeItem), 1);
    EXPECT_FALSE(Tipped("Inventory is full!"));
    EXPECT_EQ(CraftController::LoadData(0), nullptr);
}

TEST_F(CraftControllerTest, ResultsGoInOnlyWhenAllOfThemFitTogether) {
    // 9102: two results that each fit one free slot alone, but not both.
    Recipe(9102, 0, 1.0f, kRopeItem);
    Recipe(9102, 0, 1.0f, kPlankItem);
    Ingredient(9102, kWood, 1);
    Store(kWood, 1);
    Start(9102);
    for (int slot = 0; inventory->EmptyCount() > 1; ++slot) Store(kFiber, 30);
    clock->Advance(1.0);
    Frame();
    auto process = craft->Process();
    ASSERT_TRUE(process && process->IsInitialized());
    EXPECT_EQ(Held(kRopeItem) + Held(kPlankItem), 0);

    inventory->Discard(inventory->AllRecords().back(), 30);
    crafter->TakeCrafted(process, false);
    EXPECT_EQ(Held(kRopeItem), 1);
    EXPECT_EQ(Held(kPlankItem), 1);
    EXPECT_FALSE(process->IsInitialized());
    // Taken once: a second take of the same record hands out nothing more.
    crafter->TakeCrafted(process, false);
    EXPECT_EQ(Held(kRopeItem), 1);
}

TEST_F(CraftControllerTest, ACancelRefundsEverythingTimesTheMultiplierIntoASackWhenFull) {
    struct Case {
        const char* what;
        bool fillFirst;
    };
    for (const Case c : {Case{"room", false}, Case{"full", true}}) {
        SCOPED_TRACE(c.what);
        inventory->DeleteStorage();
        Store(kWood, 4);
        Store(kStone, 2);
        Start(9101, 2);
        ASSERT_TRUE(craft->Process());
        clock->Advance(18.0);  // 90 %
        Frame();
        if (c.fillFirst)
            while (inventory->HasEmptySlot()) Store(kFiber, 30);
        crafter->CancelCraft();
        EXPECT_EQ(craft->Process(), nullptr);
        EXPECT_EQ(CraftController::LoadData(0), nullptr);
        const auto sacks = SackTotals();
        const int wood = Held(kWood) + (sacks.count(kWood) ? static_cast<int>(sacks.at(kWood)) : 0);
        const int stone = Held(kStone) + (sacks.count(kStone) ? static_cast<int>(sacks.at(kStone)) : 0);
        EXPECT_EQ(wood, 4);
        EXPECT_EQ(stone, 2);
        EXPECT_EQ(Held(kWood) == 0, c.fillFirst);
    }
    EXPECT_TRUE(log.Has("The refund did not fit; spilled next to the player: "));
    EXPECT_EQ(LiveSacks().size(), 2u);
}

TEST_F(CraftControllerTest, AccelerationPricesWholeSecondsAndAShortWalletOpensTheShop) {
    struct Case {
        double left;
        int price;
    };
    for (const Case c : {Case{25.0, 3}, Case{11.9, 1}, Case{0.5, 1}}) {
        SCOPED_TRACE(c.left);
        Store(kWood, 2);
        Store(kStone, 1);
        Start(9101);
        const auto process = craft->Process();
        ASSERT_TRUE(process);
        process->SetEndTime(process->StartTime + Engine::TimeSpan::FromSeconds(40.0));
        clock->Advance(40.0 - c.left);
        Frame();
        EXPECT_EQ(crafter->CalculateAccelerationHardCost(), c.price);
        Coins(c.price);
        const auto endBefore = process->EndTime();
        crafter->AccelerateCraft();
        EXPECT_EQ(Coins(), 0);
        EXPECT_DOUBLE_EQ((endBefore - process->EndTime()).TotalSeconds(), std::min(12.0 * c.price, 40.0));
        // Stored at once: a restart keeps the acceleration.
        ForgetCachedProcesses();
        const auto stored = CraftController::LoadData(0);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->EndTime().ToString("o").substr(0, 19), process->EndTime().ToString("o").substr(0, 19));
        Frame();
        EXPECT_EQ(craft->Process(), nullptr);
        craft->SetCraftingData(nullptr);
    }
    Store(kWood, 2);
    Store(kStone, 1);
    Start(9101);
    Coins(0);
    const auto end = craft->Process()->EndTime();
    crafter->AccelerateCraft();
    EXPECT_EQ(craft->Process()->EndTime(), end);
    EXPECT_EQ(shop->OpenedTabs.size(), 1u);
}

TEST_F(CraftControllerTest, AnInstantCraftPaysForLackingItemsThroughTheIntermediateRecipe) {
    // 9103: 2 Rope (recipe 1: 3 Fiber each) + 1 Stone -> 1 Plank.
    Recipe(9103, 0, 30.0f, kPlankItem);
    Ingredient(9103, kRopeItem, 2);
    Ingredient(9103, kStone, 1);
    Store(kFiber, 9);
    Store(kStone, 1);
    craft->SelectRecipe(Rows(9103));

    Coins(4);
    crafter->ImmediateCraft(craft->CraftRuntimeData(), 5);
    EXPECT_TRUE(Tipped("Not enough gold!"));
    EXPECT_EQ(Held(kFiber), 9);
    EXPECT_EQ(craft->Process(), nullptr);

    Coins(10);
    crafter->ImmediateCraft(craft->CraftRuntimeData(), 5);
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(Held(kFiber), 3);  // the two missing ropes' fiber
    EXPECT_EQ(Held(kStone), 0);
    ASSERT_TRUE(craft->Process());
    EXPECT_DOUBLE_EQ(craft->Process()->TotalTime().TotalSeconds(), 1.0);
    clock->Advance(1.0);
    Frame();
    EXPECT_EQ(Held(kPlankItem), 1);

    // Coins pay for resources, not for another bench type or level.
    craft->SelectRecipe(Rows(101));  // the work table's plank
    crafter->ImmediateCraft(craft->CraftRuntimeData(), 1);
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(craft->Process(), nullptr);
    EXPECT_TRUE(log.Has("Instant craft refused: "));
}

TEST_F(CraftControllerTest, ACancelledInstantCraftGivesBackWhatItTookAndTheCoinsNeverTheCoinPaidPart) {
    // 9103: 2 Rope (recipe 1: 3 Fiber each) + 1 Stone -> 1 Plank; the missing ropes' fiber goes too.
    Recipe(9103, 0, 30.0f, kPlankItem);
    Ingredient(9103, kRopeItem, 2);
    Ingredient(9103, kStone, 1);
    struct Case {
        int recipe, wood, stone, fiber, rope;
    };
    for (const Case c : {Case{9101, 0, 0, 0, 0}, Case{9101, 1, 0, 0, 0}, Case{9101, 2, 1, 0, 0}, Case{9101, 5, 3, 0, 0},
                         Case{9103, 0, 0, 4, 1}, Case{9103, 0, 1, 9, 2}}) {
        SCOPED_TRACE(::testing::Message() << c.recipe << ": " << c.wood << " Wood, " << c.stone << " Stone, " << c.fiber
                                          << " Fiber, " << c.rope << " Rope");
        for (const auto& r : inventory->AllRecords()) inventory->Discard(r, r->Count());
        for (const auto& [id, n] :
             {std::pair{kWood, c.wood}, {kStone, c.stone}, {kFiber, c.fiber}, {kRopeItem, c.rope}})
            if (n > 0) Store(id, n);
        Coins(20);
        craft->SelectRecipe(Rows(c.recipe));
        crafter->ImmediateCraft(craft->CraftRuntimeData(), 7);
        ASSERT_TRUE(craft->Process());
        EXPECT_EQ(Coins(), 13);
        clock->Advance(0.5);
        Frame();
        crafter->CancelCraft();
        EXPECT_EQ(craft->Process(), nullptr);
        EXPECT_EQ(CraftController::LoadData(0), nullptr);
        EXPECT_EQ(Held(kWood), c.wood);
        EXPECT_EQ(Held(kStone), c.stone);
        EXPECT_EQ(Held(kFiber), c.fiber);
        EXPECT_EQ(Held(kRopeItem), c.rope);
        EXPECT_EQ(Held(kPlankItem), 0);
        EXPECT_EQ(Coins(), 20);
    }
    // A timed craft's cancel still gives the whole recipe x multiplier back.
    for (const auto& r : inventory->AllRecords()) inventory->Discard(r, r->Count());
    Store(kWood, 4);
    Store(kStone, 2);
    Start(9101, 2);
    ASSERT_EQ(Held(kWood), 0);
    crafter->CancelCraft();
    EXPECT_EQ(Held(kWood), 4);
    EXPECT_EQ(Held(kStone), 2);
}

TEST_F(CraftControllerTest, AnInstantCraftStoredInAnEarlierRunIsCancelledWithWhatItTook) {
    // The stored account as the craft wrote it; an unreadable one (nothing back, an error); a table
    // written before the account existed (an instant craft's row there gives nothing back, quietly).
    struct Case {
        const char* stored;  // "" leaves the row as the craft wrote it
        bool oldTable;
        int wood, stone, coins, failures;
    };
    for (const Case c :
         {Case{"", false, 1, 0, 20, 0}, Case{"", true, 0, 0, 13, 0}, Case{"'4000;7'", false, 0, 0, 13, 1},
          Case{"'4000:-2;7'", false, 0, 0, 13, 1}, Case{"'4000:1;x'", false, 0, 0, 13, 1}}) {
        SCOPED_TRACE(::testing::Message() << (c.oldTable ? "old table" : c.stored));
        for (const auto& r : inventory->AllRecords()) inventory->Discard(r, r->Count());
        Store(kWood, 1);  // some of the 2 Wood + 1 Stone; coins pay the rest
        Coins(20);
        craft->SelectRecipe(Rows(9101));
        crafter->ImmediateCraft(craft->CraftRuntimeData(), 7);
        ASSERT_TRUE(craft->Process());
        ASSERT_EQ(Held(kWood), 0);
        Db()->CommitTransactions();
        auto& connection = *Db()->Connection();
        if (c.oldTable) {
            connection.Execute("alter table CraftingData rename to Newer");
            connection.Execute(
                "create table CraftingData(InstanceId integer primary key, PivotRecepieId integer, SingleCraftTime "
                "float, Multiplier integer, StartTime datetime, EndTime datetime)");
            connection.Execute(
                "insert into CraftingData select InstanceId, PivotRecepieId, SingleCraftTime, Multiplier, StartTime, "
                "EndTime from Newer");
            connection.Execute("drop table Newer");
        } else if (*c.stored) {
            connection.Execute(std::string("update CraftingData set InstantCraftTaken = ") + c.stored);
        }
        // The next run: the slot opened afresh from its file.
        craft->SetCraftingData(nullptr);
        log.Clear();
        Game::DataBase::DataBaseManager::Instance()->ReinitializeDatabase(1);
        craft->SetCraftingData(CraftController::LoadData(0));
        ASSERT_TRUE(craft->Process()) << log.Dump();
        crafter->CancelCraft();
        EXPECT_EQ(CraftController::LoadData(0), nullptr);
        EXPECT_EQ(Held(kWood), c.wood);
        EXPECT_EQ(Held(kStone), c.stone);
        EXPECT_EQ(Held(kRopeItem), 0);
        EXPECT_EQ(Coins(), c.coins);
        EXPECT_EQ(log.Failures(), c.failures) << log.Dump();
    }
}

TEST_F(CraftControllerTest, AHandCraftThatEndedWhileClosedIsHandedOutAfterTheLoad) {
    Store(kWood, 2);
    Store(kStone, 1);
    Start(9101);
    Db()->CommitTransactions();
    // The next run: nothing cached, the model without a process, the end long past.
    craft->SetCraftingData(nullptr);
    ForgetCachedProcesses();
    clock->Advance(3600.0);
    Patterns::SaveSystems::SaveController::OnLoad().Raise("test", 1);
    EXPECT_EQ(Held(kRopeItem), 1);
    EXPECT_EQ(CraftController::LoadData(0), nullptr);
    EXPECT_EQ(completed->seen, (std::vector<std::pair<int, int>>{{kRopeItem, 0}}));
}

TEST_F(CraftControllerTest, ARecipeWithoutResultsIsCancelledWithARefund) {
    Recipe(9104, 0, 2.0f, kRopeItem);
    Ingredient(9104, kWood, 3);
    Store(kWood, 6);
    Start(9104, 2);
    ASSERT_EQ(Held(kWood), 0);
    ASSERT_TRUE(craft->Process());
    // A newer design database dropped the recipe's result rows.
    std::erase_if(*Game::DataBase::DataBaseManager::BalanceDataBase()->Table<CraftPivot>(),
                  [](const std::shared_ptr<CraftPivot>& r) { return r->RecepieId == 9104; });
    clock->Advance(4.0);
    Frame();
    EXPECT_EQ(Held(kWood), 6);
    EXPECT_EQ(craft->Process(), nullptr);
    EXPECT_EQ(CraftController::LoadData(0), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "The recipe 9104 has no results any more"));
}

}  // namespace
