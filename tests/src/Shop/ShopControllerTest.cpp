// The shop's catalogue and purchase flow over the sample catalogue: the history per item, the time
// and stock rules, coin purchases, free items granted after a rewarded ad, store purchases, and what a
// purchase commits at once.
#include <gtest/gtest.h>

#include "Game/Shop/ShopModel.h"
#include "Game/Tips/TipsManager.h"
#include "ShopScene.h"
#include "engine/sql/SQLiteConnection.h"
#include "support/FullDisk.h"

using namespace ShopTests;
using Engine::LogLevel;

namespace {

class Shop : public ShopScene {};

TEST_F(Shop, TheCatalogueAndEachPurchaseInTheHistory) {
    auto model = shop->ShopModel();
    EXPECT_EQ(model->GetPivots().size(), 18u);
    EXPECT_TRUE(model->GetPivotsByGroup(99).empty());
    EXPECT_EQ(model->GetPivotsByGroup(2).size(), 2u);
    EXPECT_EQ(model->GetPivot(4242), nullptr);
    EXPECT_EQ(model->GetPivotByName("InventorySlot")->ShopId, 3005);
    ASSERT_EQ(model->GetCategories().size(), 4u);
    EXPECT_EQ(model->GetCategories()[3]->Icon, "TabExchange");
    // A pack's rows in table order.
    auto pack = model->GetBalance(*Pivot(1009));
    ASSERT_EQ(pack.size(), 4u);
    EXPECT_EQ(pack[0]->ItemName, "FishingRod");
    EXPECT_EQ(pack[3]->ShopKey, "NO_ADS");
    EXPECT_TRUE(ShopController::IsPack(pack));
    EXPECT_FALSE(ShopController::IsPack(model->GetBalance(*Pivot(2001))));
    EXPECT_TRUE(model->GetBalance(nullptr).empty());
    EXPECT_TRUE(log.Has(LogLevel::Exception, "[ShopModel] Empty Pivot"));

    auto slot = Pivot(3005);
    const Engine::DateTime first = clock->now;
    model->WriteShopHistory(*slot);
    auto row = model->GetHistoryData(3005);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->TransactionsCount, 1);
    EXPECT_EQ(row->TransactionTime, first);
    clock->now = clock->now.AddMinutes(5);
    model->WriteShopHistory(*slot);
    row = model->GetHistoryData(3005);
    EXPECT_EQ(row->TransactionsCount, 2);
    EXPECT_EQ(row->TransactionTime, clock->now);
    EXPECT_EQ(model->StockLeft(*slot), 8);
}

// The rules of CanBuy, each case on an item of its own history.
TEST_F(Shop, CanBuyFollowsTheCooldownAndTheStock) {
    const struct {
        const char* name;
        int multipleBuy;
        float timer;
        int bought;           // purchases already in the history, the last one now
        double secondsLater;  // how far the clock moves before asking
        bool canBuy;
    } cases[] = {
        {"never bought", 1, 600.0f, 0, 0.0, true},
        {"no cooldown: refused at the same instant", -1, 0.0f, 1, 0.0, false},
        {"no cooldown: allowed one tick later", -1, 0.0f, 1, 1e-7, true},
        {"cooling down", -1, 600.0f, 1, 599.0, false},
        {"the cooldown passed", -1, 600.0f, 1, 600.5, true},
        {"without limit after 500", -1, 0.0f, 500, 1.0, true},
        {"one of one bought", 1, 0.0f, 1, 1.0, false},
        {"three of three bought", 3, 0.0f, 3, 1.0, false},
        {"two of three bought", 3, 0.0f, 2, 1.0, true},
        {"never purchasable", 0, 0.0f, 0, 0.0, false},
    };
    int id = 7000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShopPivot pivot;
        pivot.ShopId = ++id;
        pivot.MultipleBuy = c.multipleBuy;
        pivot.Timer = c.timer;
        if (c.bought > 0) {
            auto row = std::make_shared<ShopHistoryData>(ShopHistoryData{pivot.ShopId, c.bought, clock->now});
            Db()->WriteSingle(row, true);
        }
        const Engine::DateTime start = clock->now;
        clock->now = Engine::DateTime(start.Ticks() + static_cast<std::int64_t>(c.secondsLater * 1e7));
        EXPECT_EQ(shop->CanBuy(pivot), c.canBuy);
        clock->now = start.AddHours(1);
    }
}

TEST_F(Shop, ACoinPurchaseTakesTheCoinsGrantsAndRecords) {
    std::vector<int> productBuys, itemsBought;
    ShopController::OnProductBuy.Add([&](const ShopPivot& p) {
        // The coins are gone before the grant.
        EXPECT_EQ(InInbox("BronzeFoodCrate"), 0);
        productBuys.push_back(p.ShopId);
    });
    shop->OnItemBought.Add([&](const ShopPivot& p) { itemsBought.push_back(p.ShopId); });
    auto crate = Pivot(3002);  // 20 coins
    SetCoins(20);
    shop->Buy(*crate);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(InInbox("BronzeFoodCrate"), 1);
    EXPECT_EQ(Bought(3002), 1);
    EXPECT_EQ(productBuys, std::vector<int>{3002});
    EXPECT_EQ(itemsBought, std::vector<int>{3002});
    EXPECT_TRUE(shop->OpenedTabs.empty());

    // Too few coins: nothing bought, the coins tab opens and the tip is queued.
    auto* tips = Game::Tips::TipsManager::Instance();
    clock->now = clock->now.AddSeconds(1);
    SetCoins(19);
    shop->Buy(*crate);
    EXPECT_EQ(Coins(), 19);
    EXPECT_EQ(Bought(3002), 1);
    EXPECT_EQ(shop->OpenedTabs, std::vector<int>{2});
    ASSERT_TRUE(tips);
    Frame();
    ASSERT_TRUE(tips->CurrentTip());
    EXPECT_EQ(tips->CurrentTip()->Message, ShopController::RechargeTip);
    EXPECT_EQ(productBuys.size(), 1u);
}

TEST_F(Shop, TooFewCoinsWithoutATipsManagerQueuesNoTip) {
    ASSERT_FALSE(Game::Tips::TipsManager::HasInstance());
    shop->Buy(*Pivot(3003));
    EXPECT_EQ(shop->OpenedTabs, std::vector<int>{2});
    EXPECT_FALSE(Game::Tips::TipsManager::HasInstance());
}

// A free item: granted only when the ad finishes and the item is still available then.
TEST_F(Shop, AFreeItemIsGrantedOnlyForAFinishedAdStillAvailable) {
    auto freeCoins = Pivot(3001);  // ADS_HARD x10, 600 s cooldown
    int productBuys = 0, itemsBought = 0;
    ShopController::OnProductBuy.Add([&](const ShopPivot&) { ++productBuys; });
    shop->OnItemBought.Add([&](const ShopPivot&) { ++itemsBought; });
    SetCoins(5);
    for (AdsResult refused : {AdsResult::Skipped, AdsResult::Failed}) {
        shop->Buy(*freeCoins);
        EXPECT_TRUE(shop->IsAdPending(3001));
        ads->Answer(refused);
        Settle();
        EXPECT_FALSE(shop->IsAdPending(3001));
        EXPECT_EQ(Coins(), 5);
        EXPECT_EQ(Bought(3001), 0);
    }
    // Two presses while the ad runs ask for one ad and grant once.
    shop->Buy(*freeCoins);
    shop->Buy(*freeCoins);
    EXPECT_EQ(ads->pending.size(), 1u);
    ads->Answer(AdsResult::Finished);
    Settle();
    EXPECT_EQ(ads->requested, std::vector<std::string>(3, "Android_Rewarded"));
    EXPECT_EQ(Coins(), 15);
    EXPECT_EQ(Bought(3001), 1);
    EXPECT_EQ(itemsBought, 1);
    EXPECT_EQ(productBuys, 0);
    // Cooling down now: no ad at all.
    shop->Buy(*freeCoins);
    EXPECT_EQ(ads->pending.size(), 0u);

    // A limit reached while the ad ran grants nothing.
    ShopPivot once = *freeCoins;
    once.ShopId = 3901;
    once.MultipleBuy = 1;
    shop->Buy(once);
    shop->ProcessInternalPurchase(once);  // bought meanwhile another way
    EXPECT_EQ(Bought(3901), 1);
    ads->Answer(AdsResult::Finished);
    Settle();
    EXPECT_EQ(Bought(3901), 1);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[ShopManager] 3901 no longer available"));
}

TEST_F(Shop, AStorePurchaseIsAnnouncedEvenWhenTheStoreFails) {
    std::vector<std::string> started;
    int itemsBought = 0;
    ShopController::OnPurchaseStarted.Add([&](const std::string& id) { started.push_back(id); });
    shop->OnItemBought.Add([&](const ShopPivot&) { ++itemsBought; });
    shop->Purchase(*Pivot(2001));
    EXPECT_EQ(started, std::vector<std::string>{"coins_small"});
    EXPECT_EQ(itemsBought, 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Bought(2001), 0);
    // The store never initialized here: the purchase service is asked and nothing is granted.
    EXPECT_TRUE(log.Has(LogLevel::Info, "[BillingService] Purchase coins_small"));
}

// A purchase is committed in its own frame: another connection to the slot file sees it.
TEST_F(Shop, APurchaseIsCommittedAtOnce) {
    SetCoins(100);
    shop->Buy(*Pivot(3002));
    EXPECT_FALSE(log.Has("not saved yet")) << log.Dump();
    Engine::Sql::SQLiteConnection other(Db()->FilePath(), Engine::Sql::ReadOnly);
    auto& history = other.Prepare("select TransactionsCount from ShopHistoryData where ShopId = 3002");
    ASSERT_TRUE(history.Step());
    EXPECT_EQ(history.Int64(0), 1);
    auto& inbox = other.Prepare("select sum(Count) from ItemRecord where HandlerId = 2 and Id = 21000001");
    ASSERT_TRUE(inbox.Step());
    EXPECT_EQ(inbox.Int64(0), 1);
}

// A full disk fails the purchase's save: the coins are taken once, the error is logged, and the
// next save with room again commits the rows once.
TEST_F(Shop, APurchaseWhoseSaveFailsIsCommittedByTheNextSave) {
    Testing::FullDisk disk;
    Game::DataBase::DataBaseManager::Instance()->ReinitializeDatabase(1);  // the slot now lives on that disk
    SetCoins(100);
    // The disk fills up once the purchase's rows are written, while its save runs.
    bool filled = false;
    Patterns::SaveSystems::SaveController::OnSave().Add("FillTheDisk", [&](int) {
        if (!filled) disk.Fill();
        filled = true;
    });
    shop->Buy(*Pivot(3002));
    disk.Free();
    EXPECT_EQ(Coins(), 80);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[ShopManager] Purchase of 3002 not saved yet")) << log.Dump();
    const auto committed = [&](const char* sql) {
        Engine::Sql::SQLiteConnection other(Db()->FilePath(), Engine::Sql::ReadOnly);
        auto& s = other.Prepare(sql);
        return s.Step() ? s.Int64(0) : -1;
    };
    EXPECT_EQ(committed("select count(*) from ShopHistoryData"), 0);
    EXPECT_EQ(Bought(3002), 1);
    EXPECT_EQ(InInbox("BronzeFoodCrate"), 1);
    saves->SaveAll(1);
    ASSERT_TRUE(Patterns::SaveSystems::SaveController::LastSaveResult()->saved) << log.Dump();
    EXPECT_EQ(committed("select TransactionsCount from ShopHistoryData where ShopId = 3002"), 1);
    EXPECT_EQ(committed("select sum(Count) from ItemRecord where HandlerId = 2"), 1);
    EXPECT_EQ(Coins(), 80);
}

}  // namespace
