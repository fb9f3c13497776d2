// The player's inventory: its storage, its size (base, armour bonus, bought slots), deleting a stack
// with its analytics event, and what a save makes durable.
#include <gtest/gtest.h>

#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/DataBase/Classes/Armour.h"
#include "Game/Core/DataBase/Classes/Weapon.h"
#include "Game/Constants/BalanceDataService.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Core/Storage/Inventory/PlayerStorageSizeController.h"
#include "Game/Shop/ShopRewardsController.h"
#include "CommonCode/Portable/Extensions/Anticheat/SafePlayerPrefs.h"
#include "Wrappers/Analytics/AnalyticsService.h"
#include "Services/ConcreteServices/AppBackend/AppBackendService.h"
#include "Services/Core/ServicesManager.h"
#include "StorageFixture.h"
#include "engine/prefs/Prefs.h"
#include "platform/Analytics/AnalyticsRecorder.h"

using namespace StorageTests;
using Engine::LogLevel;
using Game::DataBase::Classes::Armour;
using Game::Inventory::PlayerStorageManager;
using Game::Inventory::PlayerStorageSizeController;
using Patterns::Portable::Extensions::Anticheat::SafePlayerPrefs;

namespace {

constexpr int kBackpack = 12000006;  // armour with 4 bonus inventory slots

// Every test runs against an empty in-memory prefs store and counts resize events in `resized`.
// The process-wide state touched here (prefs store, static events, current analytics recorder,
// back-end flag) outlives a test, so the destructor has to put it back or clear it.
class InventoryTest : public StorageFixture {
protected:
    // Read by the member initializer, before the constructor body forces the flag to true, so the
    // destructor can restore the earlier value.
    bool wasConnected = Services::ConcreteServices::AppBackend::AppBackendService::IsConnected();
    // SetStore hands back the store it replaces. The swap happens in the initializer list, so the
    // components added in the body already see the empty store.
    InventoryTest()
        : StorageFixture(true), previousPrefs(Engine::Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>())) {
        auto* host = Engine::SceneObject::Create("Inventory");
        manager = host->AddComponent<PlayerStorageManager>();
        size = host->AddComponent<PlayerStorageSizeController>();
        // The event is static and the handler captures `this`, so it must be cleared before the
        // fixture dies.
        PlayerStorageSizeController::OnInventoryResized().Add([this] { ++resized; });
        // The mobile analytics records events only once the app back-end is connected.
        Services::ConcreteServices::AppBackend::AppBackendService::SetIsConnected(true);
    }
    ~InventoryTest() override {
        // The scene goes first, while the test's prefs store is still installed and `resized`
        // still exists, so whatever components do during teardown meets the state they ran with.
        runtime.reset();
        Engine::Prefs::SetStore(previousPrefs);
        PlayerStorageSizeController::OnInventoryResized().Clear();
        PlayerStorageManager::OnInventoryDelete().Clear();
        Platform::AnalyticsRecorder::SetCurrent(nullptr);
        Services::ConcreteServices::AppBackend::AppBackendService::SetIsConnected(wasConnected);
    }
    // The player's first frame registers the inventory.
    std::shared_ptr<ItemStorage> StartPlayer() {
        // Tests store "SLOT" before calling this, so the first limit they see already counts the
        // bought slots.
        Engine::SceneObject::Create("Player")->AddComponent<Game::Player::PlayerObject>();
        Frame();
        return model->GetStorage(0);
    }
    std::shared_ptr<Armour> ArmourOf(int id) {
        return DataBaseManager::BalanceDataService()->GetUltimateRecord<Armour>(
            id, [id](const Armour& a) { return a.Id() == id; });
    }

    std::shared_ptr<Engine::PrefsStore> previousPrefs;
    PlayerStorageManager* manager = nullptr;
    PlayerStorageSizeController* size = nullptr;
    int resized = 0;
};

TEST_F(InventoryTest, APackGrantsItsKeysThenAnnouncesItselfEvenWhenEmpty) {
    SafePlayerPrefs::SetInt("SLOT", 0);
    auto inventory = StartPlayer();
    ShopRewardsController rewards(nullptr);
    std::vector<int> announced;
    // The event belongs to this controller instance, so only packs activated through `rewards` are
    // recorded.
    rewards.OnShopActivate.Add([&](const ShopPivot& pivot) { announced.push_back(pivot.ShopId); });
    const auto row = [](const char* key, int count) {
        return std::make_shared<ShopBalance>(ShopBalance{3001, "Slot", count, 1.0f, key});
    };
    // The last case mixes a key that grants nothing with a null row: neither may stop the pack
    // from being announced.
    const struct {
        const char* name;
        std::vector<std::shared_ptr<ShopBalance>> rows;
        int slotsAdded;
        const char* logged;
    } cases[] = {
        {"an inventory slot row adds one slot whatever its count",
         {row("INVENTORY_SLOT", 5)},
         1,
         "[ShopManager] -> Activate: | True | Slot"},
        {"an empty pack", {}, 0, "[ShopManager] -> Activate : No Actions found"},
        {"a key without a grant and a missing row", {row("ADS_CRYSTAL", 300), nullptr}, 0, "Not Added."},
    };
    // Each case gets its own ShopId, so the announcement is shown to carry the pack just added and
    // not a fixed value.
    int pivot = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, otherwise text logged by an earlier pack could satisfy the check
        // below.
        log.Clear();
        announced.clear();
        // The limit carries over between cases, so only the difference is compared: the first pack
        // takes it from 11 to 12, and the later ones start and end at 12.
        const int before = inventory->Limit();
        ShopPivot shopItem;
        shopItem.ShopId = ++pivot;
        rewards.AddReward(shopItem, c.rows);
        EXPECT_EQ(inventory->Limit() - before, c.slotsAdded);
        EXPECT_EQ(announced, std::vector<int>{pivot});
        EXPECT_TRUE(log.Has(c.logged)) << log.Dump();
    }
}

TEST_F(InventoryTest, SizeFollowsArmourAndBoughtSlots) {
    // Two bought slots on top of the base of 11 give the 13 expected below.
    SafePlayerPrefs::SetInt("SLOT", 2);
    auto inventory = StartPlayer();
    ASSERT_TRUE(inventory);
    EXPECT_EQ(inventory->Limit(), 13);
    EXPECT_EQ(PlayerStorageManager::InventoryStorage(), inventory);

    auto backpack = ArmourOf(kBackpack);
    ASSERT_TRUE(backpack);
    // The sums below rest on this value from the balance data, so the test stops here if it
    // differs.
    ASSERT_EQ(backpack->BonusInventorySlots(), 4);
    // The last argument is the handler id; 1 is the equipment's storage. No equipment controller
    // exists in this test, so the worn row is written by hand.
    auto worn = Item(kBackpack, 1, 0, 1, 1);
    Db()->WriteSingle(worn, true);
    // The row must already be in the database, because the bonus is summed from stored rows and
    // not taken from the arguments: 11 + 2 + 4 = 17.
    size->HandleEquip(worn, true, backpack);
    EXPECT_EQ(inventory->Limit(), 17);
    EXPECT_EQ(resized, 1);
    // A second event without a change resizes nothing.
    size->HandleEquip(worn, true, backpack);
    EXPECT_EQ(resized, 1);
    // A weapon changes nothing.
    size->HandleEquip(Item(kAxe, 1, 1, 1, 1), true, std::make_shared<Game::DataBase::Classes::Weapon>());
    EXPECT_EQ(resized, 1);
    // The sum counts the rows present when the event arrives.
    Db()->Delete(worn);
    // With the row gone the armour bonus sums to 0, so the limit falls from 17 back to 13.
    size->HandleEquip(worn, false, backpack);
    EXPECT_EQ(inventory->Limit(), 13);
    EXPECT_EQ(resized, 2);

    // A bought slot: one more "SLOT", stored at once, and the inventory grows.
    ShopRewardsController(nullptr).GrantInventorySlot();
    EXPECT_EQ(inventory->Limit(), 14);
    EXPECT_EQ(SafePlayerPrefs::GetInt("SLOT"), 3);
    // Three real changes so far: 13 to 17, 17 to 13 and 13 to 14.
    EXPECT_EQ(resized, 3);

    // Disabling the controller forgets the armour bonus.
    PlayerStorageSizeController::EquipAdditiveSlots = 4;
    size->Owner()->SetActive(false);
    EXPECT_EQ(PlayerStorageSizeController::EquipAdditiveSlots, 0);
}

// The size controller subscribes itself: also to an equipment made after it, and only while enabled.
TEST_F(InventoryTest, TheSizeHearsTheEquipmentOnlyWhileEnabled) {
    // No "SLOT" is stored here, so the inventory starts at its base of 11.
    auto inventory = StartPlayer();
    auto* equip = AddEquipment();
    ASSERT_EQ(inventory->Limit(), 11);
    ASSERT_EQ(inventory->Add(ItemRecord::Builder::CreateRecord(kBackpack, 1)), nullptr);
    // Both lambdas look the row up again at each use, since equipping and taking off move the
    // backpack between the storages. Equipment slot 8 is where it is worn.
    const auto backpack = [&] { return inventory->AllRecords().front(); };
    const auto worn = [&] { return (*equip->Model()->EquipStorage())[8]; };
    equip->TryEquip(backpack());
    EXPECT_EQ(inventory->Limit(), 15);
    size->SetEnabled(false);
    equip->Unequip(worn());
    EXPECT_EQ(inventory->Limit(), 15) << "not heard while disabled";
    // The limit is still 15 from before the disabling, so wearing the backpack again needs no
    // resize. Only the first equip (11 to 15) and the last take-off (15 to 11) are counted, hence
    // 2.
    size->SetEnabled(true);
    equip->TryEquip(backpack());
    equip->Unequip(worn());
    EXPECT_EQ(inventory->Limit(), 11);
    EXPECT_EQ(resized, 2);
}

// Real armour through the equipment: the size follows every announcement, and each one is reported.
TEST_F(InventoryTest, WornArmourResizesTheInventoryAndEveryAnnouncementIsReported) {
    SafePlayerPrefs::SetInt("SLOT", 2);
    auto inventory = StartPlayer();
    auto service = std::make_shared<Services::ConcreteServices::Analytics::AnalyticsService>();
    service->Inject(*root->ServicesManager(), *root->EventManager());
    auto* equip = AddEquipment();
    ASSERT_EQ(inventory->Limit(), 13);
    ASSERT_EQ(inventory->Add(ItemRecord::Builder::CreateRecord(kBackpack, 1)), nullptr);

    equip->TryEquip(inventory->AllRecords().front());
    EXPECT_EQ(inventory->Limit(), 17);
    equip->Unequip((*equip->Model()->EquipStorage())[8]);
    EXPECT_EQ(inventory->Limit(), 13);
    // The backpack came back as a single stack.
    EXPECT_EQ(inventory->SlotsCount(), 1);

    auto recorder = Platform::AnalyticsRecorder::Current();
    ASSERT_EQ(recorder->Count("Equip"), 2);
    // The two reports are the newest events, so the equip is last but one and the take-off is
    // last.
    EXPECT_EQ(recorder->Events()[recorder->Events().size() - 2].parameters,
              (std::vector<std::pair<std::string, std::string>>{{"On", "FiberBackpack"}}));
    EXPECT_EQ(recorder->Events().back().parameters,
              (std::vector<std::pair<std::string, std::string>>{{"Off", "FiberBackpack"}}));
    PlayerStorageSizeController::EquipAdditiveSlots = 0;
}

TEST_F(InventoryTest, ShrinkingKeepsEveryStack) {
    auto inventory = StartPlayer();
    // Eleven different ids, 11000001 to 11000011, fill all 11 slots with stacks of 10.
    for (int i = 0; i < 11; ++i) inventory->Add(Item(11000001 + i, 10));
    PlayerStorageSizeController::SetShopAdditiveSlots(0);
    // A negative bonus forces a limit below the stacks held: 11 + 0 - 2 = 9. Assigning the static
    // resizes nothing by itself, so ResizeInventory is called next.
    PlayerStorageSizeController::EquipAdditiveSlots = -2;
    size->ResizeInventory();
    EXPECT_EQ(inventory->Limit(), 9);
    EXPECT_EQ(inventory->SlotsCount(), 11);
    auto stranger = Item(11000020, 5);
    // An item without a stack finds no free slot, and Add returns the very record it was given.
    EXPECT_EQ(inventory->Add(stranger), stranger);
    // Topping up an existing stack needs no slot, so it still works over the limit: 10 + 5 = 15.
    EXPECT_EQ(inventory->Add(Item(11000001, 5)), nullptr);
    EXPECT_EQ(inventory->FilteredRecord([](const ItemRecord& r) { return r.Id() == 11000001; })->Count(), 15);
    // The value is static and would otherwise leak its -2 into later tests.
    PlayerStorageSizeController::EquipAdditiveSlots = 0;
}

TEST_F(InventoryTest, DeletingAStackRaisesTheEventAndTheAnalytics) {
    StartPlayer();
    auto service = std::make_shared<Services::ConcreteServices::Analytics::AnalyticsService>();
    service->Inject(*root->ServicesManager(), *root->EventManager());
    auto chest = model->GetOrCreateStorage(44, 10);
    // Four wood in slot 2 of storage 44; the event's ComplexId joins handler and slot as "44_2".
    chest->WriteRecord(Item(kWood, 4, 2, 30, 44));
    std::vector<std::string> deleted;
    PlayerStorageManager::OnInventoryDelete().Add([&](const ItemRecordPtr& r) { deleted.push_back(r->ComplexId()); });

    // The row is deleted from the storage its handler id names, here a chest.
    manager->DeleteFromInventory((*chest)[2]);
    EXPECT_EQ(chest->SlotsCount(), 0);
    EXPECT_EQ(deleted, (std::vector<std::string>{"44_2"}));
    auto recorder = Platform::AnalyticsRecorder::Current();
    ASSERT_EQ(recorder->Count("ItemDestroy"), 1);
    // The parameter's key is "Item" followed by the item id, and its value is the size of the
    // deleted stack.
    EXPECT_EQ(recorder->Events().back().parameters,
              (std::vector<std::pair<std::string, std::string>>{{"Item11000001", "4"}}));

    // Neither a null record nor a row whose storage 99 does not exist may throw out of the call.
    // Both are logged as exceptions and leave the event and analytics counts at 1.
    manager->DeleteFromInventory(nullptr);
    manager->DeleteFromInventory(Item(kWood, 1, 0, 30, 99));
    EXPECT_TRUE(log.Has(LogLevel::Exception, "Delete null record"));
    EXPECT_TRUE(log.Has(LogLevel::Exception, "Null storage: 99"));
    EXPECT_EQ(deleted.size(), 1u);
    EXPECT_EQ(recorder->Count("ItemDestroy"), 1);
}

TEST_F(InventoryTest, RowsLastFromOneCommitToTheNextRun) {
    auto inventory = StartPlayer();
    inventory->Add(Item(kWood, 10));
    DataBaseManager::Instance()->CommitDatabase();
    inventory->Add(Item(kStone, 5));  // written, never saved
    EXPECT_EQ(inventory->SlotsCount(), 2);

    // A new run over the same folder.
    inventory.reset();
    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>();
    Engine::SceneObject::Create("~DataBaseManager")->AddComponent<DataBaseManager>();
    // Built directly on handler 0, without a player or model, so its content can come only from
    // the reopened database.
    ItemStorage reopened(0, 11);
    // Only the wood was there at the commit; the stone added afterwards is lost with the run.
    ASSERT_EQ(reopened.SlotsCount(), 1);
    EXPECT_EQ(reopened[0]->Id(), kWood);
    EXPECT_EQ(reopened[0]->Count(), 10);
    EXPECT_EQ(reopened[0]->SlotLimit(), 30);
}

}  // namespace
