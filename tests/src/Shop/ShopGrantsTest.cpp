// The grants by shop key: what each key hands out, a pack announced once, keys without a grant, a
// grant whose controller is missing, and the sale banner's countdown.
#include <gtest/gtest.h>

#include "CommonCode/Scriptable/Powerups/PremiumAccountEffectController.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Core/Storage/Inventory/PlayerStorageSizeController.h"
#include "Game/Shop/ShopSaleManager.h"
#include "Game/Shop/ShopSaleUIController.h"
#include "ShopScene.h"
#include "engine/scenes/Templates.h"
#include "Systems/TimeManager/FirstLaunchController.h"

using namespace ShopTests;
using Engine::LogLevel;

namespace {

class Grants : public ShopScene {
protected:
    // The row's shop id is fixed at 7001 while the tests pass pivots with other ids, so what is
    // granted depends on the rows handed over, not on matching ids.
    static std::shared_ptr<ShopBalance> Row(const char* key, const char* item, int count, float chance = 1.0f) {
        return std::make_shared<ShopBalance>(ShopBalance{7001, item, count, chance, key});
    }
};

TEST_F(Grants, EachKeyGrantsItsOwnAndAPackIsAnnouncedOnce) {
    // The storage objects back the inventory limit checked for each case; the player and premium
    // objects serve the PREM_ACC grant at the end. The frame runs before the storage is fetched.
    auto* host = Engine::SceneObject::Create("Inventory");
    host->AddComponent<Game::Inventory::PlayerStorageManager>();
    host->AddComponent<Game::Inventory::PlayerStorageSizeController>();
    Engine::SceneObject::Create("Player")->AddComponent<Game::Player::PlayerObject>();
    Engine::SceneObject::Create("Premium")->AddComponent<Effects::PowerupEffects::PremiumAccountEffectController>();
    Frame();
    auto inventory = model->GetStorage(0);
    ASSERT_TRUE(inventory);
    auto rewards = shop->ShopRewardsController();
    std::vector<int> announced;
    rewards->OnShopActivate.Add([&](const ShopPivot& p) { announced.push_back(p.ShopId); });
    int walletEvents = 0;
    Systems::Wallet::WalletsManager::Instance()->OnCurrencyChanged.Add([&](const std::string&) { ++walletEvents; });

    // The numbers are changes caused by one pack, not totals. `slots` is checked against both the
    // SLOT wallet and the inventory limit. A slot row with count 5 still adds 1, and the Wood row
    // grants its 10 despite a chance of 0.
    const struct {
        const char* name;
        std::vector<std::shared_ptr<ShopBalance>> rows;
        int coins, slots, wood, crates, walletEvents;
        bool adsOff;
        const char* logged;  // a line the pack logs, or null
    } cases[] = {
        {"a key without a grant (the crystal action's)",
         {Row("ADS_CRYSTAL", "Crystal", 300)},
         0,
         0,
         0,
         0,
         0,
         false,
         nullptr},
        {"a slot whatever its count",
         {Row("INVENTORY_SLOT", "InventorySlot", 5)},
         0,
         1,
         0,
         0,
         1,
         false,
         "[ShopManager] -> Activate: | True | InventorySlot"},
        {"no coins for a count of 0", {Row("BUY_GOLD", "Coins", 0)}, 0, 0, 0, 0, 0, false, nullptr},
        {"items and coins",
         {Row("ADD_ITEM", "Wood", 10, 0.0f), Row("BUY_GOLD", "Coins", 50)},
         50,
         0,
         10,
         0,
         1,
         false,
         nullptr},
        {"a box and the ad keys",
         {Row("LOOTBOX", "BronzeFoodCrate", 1), Row("ADS_ITEM", "Stone", 2), Row("ADS_HARD", "Coins", 10)},
         10,
         0,
         0,
         1,
         1,
         false,
         nullptr},
        {"ads off", {Row("NO_ADS", "NoAds", 1)}, 0, 0, 0, 0, 0, true, nullptr},
        {"an empty pack", {}, 0, 0, 0, 0, 0, false, "[ShopManager] -> Activate : No Actions found"},
        {"a missing row", {nullptr}, 0, 0, 0, 0, 0, false, "Not Added."},
    };
    int pivot = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Log, announcements and wallet events start empty for each case, so a line logged by an
        // earlier pack can't satisfy a later one.
        log.Clear();
        announced.clear();
        walletEvents = 0;
        // Ads-off persists once granted, so without this the cases after NO_ADS would see it still
        // set.
        adsController->SetIsDisabled(false);
        // Grants pile up across the cases, hence the snapshot: the box case starts with the 50
        // coins of the case before and must add just 10.
        const int coins = Coins(), slots = Wallet("SLOT")->Currency(), limit = inventory->Limit();
        const long long wood = InInbox("Wood"), crates = InInbox("BronzeFoodCrate");
        ShopPivot item;
        item.ShopId = ++pivot;
        rewards->AddReward(item, c.rows);
        EXPECT_EQ(Coins() - coins, c.coins);
        EXPECT_EQ(Wallet("SLOT")->Currency() - slots, c.slots);
        EXPECT_EQ(inventory->Limit() - limit, c.slots);
        EXPECT_EQ(InInbox("Wood") - wood, c.wood);
        EXPECT_EQ(InInbox("BronzeFoodCrate") - crates, c.crates);
        EXPECT_EQ(walletEvents, c.walletEvents);
        EXPECT_EQ(adsController->IsDisabled(), c.adsOff);
        // Exactly one announcement per pack, whether it has three rows, none, or a null one.
        EXPECT_EQ(announced, std::vector<int>{pivot});
        // The null-row case must keep its `logged` text: with null there, the branch below would
        // dereference the missing row.
        if (c.logged) {
            EXPECT_TRUE(log.Has(c.logged)) << log.Dump();
        } else if (c.rows.size() == 1 && c.rows[0]->ShopKey == "ADS_CRYSTAL") {
            EXPECT_EQ(log.Count("[ShopManager]") + log.Count("[Wallet]"), 0) << log.Dump();
        }
    }
    // The wood of one row is one record.
    int woodRecords = 0;
    // Counts records holding all 10, so ten records of 1 would fail even though the sum checked
    // above is the same.
    for (const auto& r : Game::InboxStorageController::Instance()->InboxStorage()->AllRecords())
        if (r->Name() == "Wood" && r->Count() == 10) ++woodRecords;
    EXPECT_EQ(woodRecords, 1);

    // The premium account turns ads off too.
    rewards->Activate(Row("PREM_ACC", "PremiumAccount", 1));
    // The last case of the table left ads on, so this can only come from the PREM_ACC row.
    EXPECT_TRUE(adsController->IsDisabled());
    EXPECT_FALSE(log.Has(LogLevel::Error, "PremiumAccountEffectController"));
    EXPECT_TRUE(rewards->HasKey("PREM_ACC"));
    EXPECT_FALSE(rewards->HasKey("ADS_CRYSTAL"));
}

// A grant whose controller is missing is logged and the rest of the pack still applies.
TEST_F(Grants, AMissingControllerDoesNotStopThePack) {
    // Removes the ads controller; the premium one was never created in this test. `adsController`
    // dangles from here on and must not be used.
    runtime->DestroyImmediate(adsController->Owner());
    ShopPivot item;
    item.ShopId = 1;
    // The coins come last on purpose: 25 coins arrive only if the pack goes on after both rows
    // that lack a controller.
    shop->ShopRewardsController()->AddReward(
        item, {Row("PREM_ACC", "PremiumAccount", 1), Row("NO_ADS", "NoAds", 1), Row("BUY_GOLD", "Coins", 25)});
    EXPECT_EQ(Coins(), 25);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[ShopManager] No AdvertiseController: ads are not turned off"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "[ShopManager] No PremiumAccountEffectController"));
}

// Ads-off is the slot's record: the next save writes it, a reload reads it back.
TEST_F(Grants, AdsOffIsSavedWithTheSlot) {
    shop->ShopRewardsController()->Activate(Row("NO_ADS", "NoAds", 1));
    saves->SaveAll(1);
    ASSERT_TRUE(Patterns::SaveSystems::SaveController::LastSaveResult()->saved) << log.Dump();
    // Drops the record held in memory. Without it the flag would still be set and the check after
    // LoadAll would prove nothing about the save.
    adsModel->InjectData(nullptr);
    EXPECT_FALSE(adsController->IsDisabled());
    saves->LoadAll();
    EXPECT_TRUE(adsController->IsDisabled());
}

TEST_F(Grants, TheSaleBannerCountsDownToADayAfterTheFirstStart) {
    // Pins the start of the sale's 24 hours to the test clock.
    FirstLaunchController::SetFirstLaunchTime(clock->now);
    auto* bannerObject = Engine::SceneObject::Create("SaleBanner");
    auto* banner = bannerObject->AddComponent<ShopSaleUIController>();
    banner->_timerText = bannerObject->AddComponent<Engine::Text>();
    banner->_percentsText = Engine::CreateChild(*bannerObject, "Percents")->AddComponent<Engine::Text>();
    auto* managerObject = Engine::SceneObject::Create("Sale");
    // The object stays inactive until the banner is assigned, so the manager starts with its
    // `_uiController` in place. The percentage is then expected at once, before any frame.
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<ShopSaleManager>();
    manager->_uiController = banner;
    managerObject->SetActive(true);
    EXPECT_EQ(banner->_percentsText->GetText(), "-30%");
    clock->now = clock->now.AddHours(23);
    Frame();
    // 23 of the 24 hours have passed, leaving one.
    EXPECT_EQ(banner->_timerText->GetText(), "01:00:00");
    EXPECT_TRUE(banner->IsActive());
    // Lands exactly on 24 hours: with nothing left the sale is already over, and the next frame
    // hides the banner object.
    clock->now = clock->now.AddHours(1);
    Frame();
    EXPECT_FALSE(bannerObject->ActiveSelf());
    EXPECT_TRUE(log.Has("SALE ENDED ")) << log.Dump();
    EXPECT_FALSE(banner->IsActive());
}

}  // namespace
