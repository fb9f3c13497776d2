// Rewards granted through the bus message: what reaches the inbox, the inventory and the wallet, and
// the rewards that grant nothing at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Import/Rewards/RewardEvent.h"
#include "Game/Import/Rewards/RewardsController.h"
#include "RewardsFixture.h"
#include "src/Shop/ShopScene.h"

using namespace RewardsTests;
using Patterns::Scripts::Rewards::Events::RewardEvent;

namespace {

// Pushes RewardEvents on the root's bus and reads back what the controller did: inbox, inventory,
// coins, the log and the ids collected from OnRewarded. The controller gets its model and the
// event manager before it subscribes, and a frame passes before any event is pushed. The reward
// ids stand for kinds of outcome: 501 is granted, 506 and 507 are refused, 508 and 510 aim at the
// inventory, and 509 has an action without a grant.
class RewardGrants : public ShopTests::ShopScene {
protected:
    RewardGrants() {
        model = MakeModel(
            {Config(501, CurrencyType::Real, 0.3f, "bundle1"), Config(502, CurrencyType::Real, 0, "bundle2"),
             Config(506, CurrencyType::Real, 0, ""), Config(507, CurrencyType::Real, 0, "", RewardType::LOOTBOX),
             Config(508, CurrencyType::Real, 0, ""), Config(509, CurrencyType::Real, 0, ""),
             Config(510, CurrencyType::Real, 0, "")},
            {Item(501, "Rope", 10, Rare::Green), Item(501, "IronAxe", 1, Rare::Blue),
             Item(501, "Coins", 100, Rare::Purple, ActionType::ADD_GOLD), Item(506, "Rope", 5, Rare::Grey),
             Item(506, "Coins", 50, Rare::Grey, ActionType::ADD_GOLD),
             Item(506, "Timer", 1, Rare::Grey, ActionType::ADD_PREMIUM_MINUTES), Item(507, "Rope", 1, Rare::Grey),
             Item(508, "Rope", 10, Rare::Grey, ActionType::ADD_ITEM_TO_INVENTORY),
             Item(509, "Energy", 3, Rare::Grey, ActionType::ADD_ENERGY),
             Item(510, "Stone", 30, Rare::Grey, ActionType::ADD_ITEM_TO_INVENTORY)});
        controller = Engine::SceneObject::Create("RewardsController")->AddComponent<RewardsController>();
        controller->InjectModel(model);
        controller->SetEventManager(root->EventManager());
        controller->Subscribe();
        // Keeps the ids in the order of announcement; the handler captures the fixture, so it must
        // not be called after the fixture is gone.
        controller->OnRewarded.Add([this](const RewardConfig& c) { rewarded.push_back(c.RewardId); });
        Frame();
        // Starting from zero coins and an empty log lets the tests compare absolute numbers.
        SetCoins(0);
        log.Clear();
    }
    void Push(int id, int amount) { root->EventManager()->PushEvent(RewardEvent(id, amount)); }
    long long InInventory(const std::string& name) {
        long long n = 0;
        // One item may be spread over several records, so their counts are summed; a name without
        // records gives 0.
        for (const auto& r : Game::Inventory::PlayerStorageManager::InventoryStorage()->AllRecords())
            if (r->Name() == name) n += r->Count();
        return n;
    }

    RewardsModel* model = nullptr;
    RewardsController* controller = nullptr;
    std::vector<int> rewarded;
};

TEST_F(RewardGrants, AnOfferRewardFillsTheInboxAndTheWallet) {
    Push(501, 1);
    EXPECT_EQ(InInbox("Rope"), 10);
    EXPECT_EQ(InInbox("IronAxe"), 1);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(rewarded, (std::vector<int>{501}));
    // The amount multiplies the item counts: 10 + 2 * 10 = 30 ropes and 100 + 2 * 100 = 300 coins.
    Push(501, 2);
    EXPECT_EQ(InInbox("Rope"), 30);
    EXPECT_EQ(Coins(), 300);
    // Counts the granted events, not their amounts: amounts 1 and 2 make 2, not 3.
    EXPECT_EQ(controller->Granted(), 2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << log.Dump();
}

TEST_F(RewardGrants, ZeroAmountsAndUnknownIdsGrantNothingButAreAnnounced) {
    Push(501, 0);
    Push(999, 3);
    EXPECT_EQ(rewarded, (std::vector<int>{501, 0})) << "the unknown id announces the all-zero row";
    EXPECT_EQ(InInbox("Rope"), 0);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(controller->HasReward(501));
    EXPECT_FALSE(controller->HasReward(999));
}

TEST_F(RewardGrants, ARefusedRewardGrantsNothingAtAll) {
    struct Case {
        int id;
        const char* error;
    };
    // In 506 the refused Timer comes after Rope and Coins, so granting item by item would leave
    // those two behind.
    const Case cases[] = {
        {506, "[RewardsController] Reward 506 not granted: item Timer has the action ADD_PREMIUM_MINUTES"},
        {507, "[RewardsController] Reward 507 not granted: a LOOTBOX reward cannot be granted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        log.Clear();
        Push(c.id, 2);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, c.error), 1) << log.Dump();
        // No second error may come with the expected one, although the amount is 2.
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
    }
    EXPECT_EQ(InInbox("Rope"), 0) << "the items before the refused one are not granted either";
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(rewarded.empty());
    // The direct call, without the bus, has to refuse the reward as well.
    controller->AddReward(506);
    EXPECT_EQ(InInbox("Rope"), 0);
}

TEST_F(RewardGrants, ActionsWithoutAGrantWarnOncePerItem) {
    Push(509, 3);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "[RewardsController] No grant for ADD_ENERGY"), 1);
    // Unlike a refused reward, this one is still announced.
    EXPECT_EQ(rewarded, (std::vector<int>{509}));
}

TEST_F(RewardGrants, InventoryItemsThatDoNotFitGoToTheInbox) {
    Push(508, 1);
    EXPECT_EQ(InInventory("Rope"), 10);
    EXPECT_EQ(InInbox("Rope"), 0);
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    // Fills the storage with axes until Add's result ends the loop. The bound of 1000 keeps it
    // finite, and the assertion below fails if there is still room for a stone.
    for (int i = 0; i < 1000; ++i)
        if (inventory->Add(Game::Inventory::ItemRecord::Builder::CreateRecord("IronAxe", 1))) break;
    ASSERT_FALSE(inventory->CanAdd(Game::Inventory::ItemRecord::Builder::CreateRecord("Stone", 1)));
    // Two times 30 stones find no room, so all 60 must arrive in the inbox.
    Push(510, 2);
    EXPECT_EQ(InInventory("Stone"), 0);
    EXPECT_EQ(InInbox("Stone"), 60) << "nothing lost, nothing doubled";
}

}  // namespace
