// The store purchase's grant in the purchase chain, over the scripted store: one grant per store
// transaction, made durable before the store is told, refused (so kept pending) when it cannot be
// granted or committed, and held until a game scene's shop exists; and the ads-off restore.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Shop/BillingConsumeProcessor.h"
#include "Game/Shop/RestorePurchaseController.h"
#include "Game/Shop/ShopTransactionData.h"
#include "ShopScene.h"
#include "Services/ConcreteServices/Billing/StoreBillingBehaviour.h"
#include "platform/Store/ScriptedStore.h"

using namespace ShopTests;
using Engine::LogLevel;
using Services::ConcreteServices::Billing::InAppEntityDescription;
using Services::ConcreteServices::Billing::InAppType;
using Services::ConcreteServices::Billing::PurchaseData;

// Forwards to Restore() for the tests. It stands outside the unnamed namespace below, so a class
// declared in a header can refer to it by name.
struct RestorePurchaseAccess {
    static void Restore(RestorePurchaseController& controller) { controller.Restore(); }
};

namespace {

class StoreGrant : public ShopScene {
protected:
    // The order follows the purchase chain. The scripted store must have its offers and be the
    // current platform before the behaviour initializes, and the processor is added once the store
    // is connected. The log is cleared last, so messages counted in a test come from the test
    // itself.
    StoreGrant() {
        store = std::make_shared<Platform::Store::ScriptedStore>();
        std::vector<Platform::Store::ScriptedStore::Offer> offers;
        std::vector<InAppEntityDescription> catalogue;
        // Offer and catalogue entry share one store id, for example "com.isles.sample.coins_small"
        // for "coins_small". "unknown_pack" is known to both, but no shop item belongs to it,
        // which gives a purchase that is paid and cannot be granted.
        for (const char* id : {"coins_small", "coins_big", "starter_pack", "unknown_pack"}) {
            const std::string storeId = std::string("com.isles.sample.") + id;
            offers.push_back({storeId, Engine::Decimal(99, 2), "$0.99", "USD", true});
            catalogue.push_back({id, {{"GooglePlay", storeId}}, InAppType::Consumable, 0.99f, "$"});
        }
        store->SetOffers(offers);
        previousStore = Platform::Store::StorePlatform::SetCurrent(store);
        behaviour = std::make_shared<Services::ConcreteServices::Billing::StoreBillingBehaviour>();
        behaviour->Inject("GooglePlay", catalogue);
        EXPECT_TRUE(behaviour->Initialize().Result());
        behaviour->Connect().Result();
        Frame();
        EXPECT_TRUE(behaviour->IsConnected()) << log.Dump();
        processor = std::make_shared<BillingConsumeProcessor>();
        processor->Subscribe();
        behaviour->AddTransactionHandle(processor);
        saves->OnPlayerStart();  // the slot is being played
        log.Clear();
    }
    ~StoreGrant() override {
        // Runs before ShopScene's destructor, so the processor stops listening while the shop and
        // the save controller still exist.
        processor->Unsubscribe();
        Platform::Store::StorePlatform::SetCurrent(previousStore);
    }

    // Buys through the store; true when the purchase call ended successfully.
    bool Buy(const std::string& productId) {
        // Runs frames until the purchase ends, at most 100. False means either that it failed or
        // that it was still running after those frames.
        auto task = behaviour->AsyncPurchase(productId);
        for (int i = 0; i < 100 && !task.IsDone(); ++i) Frame();
        return task.IsDone() && task.Result().IsSuccess();
    }
    // Runs the handler alone on one delivery.
    std::optional<bool> Deliver(const std::string& productId, const std::string& transactionId, int frames = 5) {
        // Bypasses the store, so a test can repeat a transaction id at will. True means granted
        // now or earlier, false means refused, and an empty optional means the handler was still
        // waiting after `frames` frames.
        PurchaseData data;
        data.InAppData.InAppEntity.id = productId;
        data.TransactionId = transactionId;
        auto task = processor->HandleTransaction(data, "GooglePlay");
        for (int i = 0; i < frames && !task.IsDone(); ++i) Frame();
        if (!task.IsDone()) return std::nullopt;
        return task.Result();
    }
    std::size_t Transactions() {
        // Reads through the game's own connection, which also sees rows that are not committed
        // yet. Compare CommittedRows().
        auto db = Game::DataBase::DataBaseManager::GameDataBase();
        return db->Table<ShopTransactionData>()->size();
    }
    // Rows a second connection sees in the slot's file: what is committed.
    int CommittedRows(const std::string& table) {
        // A separate read-only connection does not see the open transaction of the game's
        // connection. The result is -1 when the query cannot run, so a missing table is not
        // mistaken for an empty one.
        sqlite3* db = nullptr;
        const std::string path = Game::DataBase::DataBaseManager::GameDataBase()->FilePath();
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        int rows = -1;
        if (sqlite3_prepare_v2(db, ("select count(*) from \"" + table + "\"").c_str(), -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            rows = sqlite3_column_int(statement, 0);
        // The statement is finalized before the close because sqlite3_close refuses a connection
        // with open statements. Finalizing a null statement does nothing.
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return rows;
    }

    std::shared_ptr<Platform::Store::ScriptedStore> store;
    std::shared_ptr<Platform::Store::IStoreSdk> previousStore;
    std::shared_ptr<Services::ConcreteServices::Billing::StoreBillingBehaviour> behaviour;
    std::shared_ptr<BillingConsumeProcessor> processor;
};

TEST_F(StoreGrant, ACoinPackBoughtThreeTimesGrantsThreeTimesAndIsCommittedBeforeTheStoreIsTold) {
    SetCoins(0);
    // Taken from the design row, so the expected total of 3 * pack follows a change of the
    // sample's amount.
    const int pack = shop->ShopModel()->GetBalance(*Pivot(2001)).front()->ItemCount;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Buy("coins_small")) << log.Dump();
    EXPECT_EQ(Coins(), 3 * pack);
    EXPECT_EQ(Bought(2001), 3);
    EXPECT_EQ(Transactions(), 3u);
    EXPECT_EQ(store->GetCounts().confirmed, 3);
    EXPECT_EQ(CommittedRows("ShopTransactionData"), 3);
    // One history row against three transaction rows: the history counts per item (Bought() gives
    // 3), the transactions are kept per purchase.
    EXPECT_EQ(CommittedRows("ShopHistoryData"), 1);
    EXPECT_EQ(log.Count("[BillingService] -> Process Purchased Product coins_small"), 3);
    EXPECT_FALSE(log.Has("[ShopModel] Purchase time")) << "the store grant writes the history without it";
}

// The two cases end differently at the store. A known item with nothing to grant is recorded and
// confirmed, so it does not come back; a product without a shop item is refused and stays pending
// for a later delivery.
TEST_F(StoreGrant, AnItemWithoutRowsIsRecordedAndAnUnknownProductStaysPending) {
    Game::DataBase::DataBaseManager::BalanceDataBase()->Connection()->Execute(
        "delete from \"ShopBalance\" where \"ShopId\" = 2002");
    Game::DataBase::DataBaseManager::BalanceDataBase()->DeleteCache<ShopBalance>();
    const int coins = Coins();
    EXPECT_TRUE(Buy("coins_big"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "[ShopManager] -> Activate : No Actions found"));
    EXPECT_EQ(Bought(2002), 1);

    EXPECT_FALSE(Buy("unknown_pack"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "[BillingService] ->  Damaged ShopPivot. Not found: unknown_pack"));
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Transactions(), 1u);
    ASSERT_EQ(store->Pending().size(), 1u) << "the paid purchase waits for a catalogue that knows it";
    // The one confirmation belongs to coins_big.
    EXPECT_EQ(store->GetCounts().confirmed, 1);
}

// A repeated delivery is answered with true although nothing is granted, because the answer tells
// the store that the purchase is settled. False would keep it pending and bring it back.
TEST_F(StoreGrant, TheSameTransactionIsGrantedOnceAlsoAfterTheSlotIsReopened) {
    EXPECT_EQ(Deliver("starter_pack", "T-1"), true);
    EXPECT_EQ(InInbox("StoneAxe"), 1);
    EXPECT_TRUE(adsController->IsDisabled());
    EXPECT_EQ(Deliver("starter_pack", "T-1"), true);
    EXPECT_TRUE(log.Has(LogLevel::Info, "[BillingService] -> Already granted T-1"));
    // The next run: the slot opened afresh reads what was committed.
    Game::DataBase::DataBaseManager::Instance()->ReinitializeDatabase(1);
    // The reopened slot knows the transaction from its committed row, so this is the second
    // "Already granted" message counted below.
    EXPECT_EQ(Deliver("starter_pack", "T-1"), true);
    EXPECT_EQ(InInbox("StoneAxe"), 1);
    EXPECT_EQ(InInbox("CookedMeat"), 5);
    EXPECT_EQ(Bought(1006), 1);
    EXPECT_EQ(log.Count("[BillingService] -> Already granted T-1"), 2);

    // An empty transaction id is never recorded: each such delivery grants.
    EXPECT_EQ(Deliver("coins_small", ""), true);
    EXPECT_EQ(Transactions(), 1u);
}

// The grant is made first and the commit fails afterwards, so the coins and the transaction row
// are already there in memory. The answer is false, and the repeated delivery finds the
// transaction known and just has to commit it.
TEST_F(StoreGrant, AFailedCommitAnswersFalseAndTheNextDeliveryGrantsNothingMore) {
    bool breakSaves = true;
    // The handler refers to the local `breakSaves`, so it is removed at the end of the test,
    // before the scene is torn down.
    const auto breaker = Patterns::SaveSystems::SaveController::OnSave().Add("SaveBreaker", [&](int) {
        if (breakSaves) throw std::runtime_error("the disk is full");
    });
    SetCoins(0);
    EXPECT_EQ(Deliver("coins_small", "T-7"), false);
    // The balance started at 0, so this is what one grant gives. The same balance after the second
    // delivery proves that nothing was added twice.
    const int pack = Coins();
    EXPECT_GT(pack, 0);  // the wallet has it at once
    breakSaves = false;
    EXPECT_EQ(Deliver("coins_small", "T-7"), true);
    EXPECT_EQ(Coins(), pack);
    EXPECT_EQ(Bought(2001), 1);
    EXPECT_EQ(CommittedRows("ShopTransactionData"), 1);
    Patterns::SaveSystems::SaveController::OnSave().Remove(breaker);
}

// Coins live in the device preferences, outside the slot's commit: a grant whose process is killed
// before the commit is granted again at the next delivery, its coins once.
TEST_F(StoreGrant, CoinsOfAGrantKilledBeforeItsCommitAreCreditedOnceAtTheNextDelivery) {
    SetCoins(0);
    // ApplyPurchase() grants without committing, which leaves the state a kill at this moment
    // would find.
    EXPECT_TRUE(processor->ApplyPurchase("explorer_pack", "T-9"));  // granted, not yet committed
    const int coins = Coins();
    EXPECT_GT(coins, 0);
    EXPECT_EQ(InInbox("FishingRod"), 1);
    // The mark is kept per transaction id: T-9 has it and T-10 does not.
    EXPECT_TRUE(BillingConsumeProcessor::Credited("T-9"));
    EXPECT_FALSE(BillingConsumeProcessor::Credited("T-10"));
    // The kill: the open transaction is gone, the preference file keeps what the wallet wrote.
    auto* connection = Game::DataBase::DataBaseManager::GameDataBase()->Connection();
    // The rollback loses the transaction row and the inbox item, while the coins and their mark
    // survive in the preferences. The check is needed because SQLite reports an error for a
    // rollback without an open transaction.
    if (connection->IsInTransaction()) connection->Execute("rollback");
    Game::DataBase::DataBaseManager::Instance()->ReinitializeDatabase(1);
    EXPECT_EQ(Transactions(), 0u);

    EXPECT_EQ(Deliver("explorer_pack", "T-9"), true) << log.Dump();
    // The balance is unchanged by the second grant: the transaction is recorded anew, but its
    // coins are skipped because of the mark.
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(log.Has(LogLevel::Info, "[BillingService] -> Coins and slots already credited for T-9"));
    EXPECT_EQ(CommittedRows("ShopTransactionData"), 1);

    // Back to 0, so a positive balance below can come from T-10 alone and shows that the mark of
    // T-9 does not block other purchases.
    SetCoins(0);
    EXPECT_EQ(Deliver("coins_small", "T-10"), true);
    EXPECT_GT(Coins(), 0) << "another transaction is credited";
}

TEST_F(StoreGrant, ADeliveryBeforeTheGameSceneIsGrantedOnceTheShopExists) {
    // Without a shop the handler neither grants nor refuses: its task stays open and is counted by
    // Waiting(). `shop` points to a destroyed object until it is assigned again below.
    runtime->DestroyImmediate(shop->Owner());
    PurchaseData data;
    data.InAppData.InAppEntity.id = "starter_pack";
    data.TransactionId = "T-early";
    auto task = processor->HandleTransaction(data, "GooglePlay");
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(task.IsDone());
    EXPECT_EQ(BillingConsumeProcessor::Waiting(), 1);
    EXPECT_TRUE(log.Has(LogLevel::Exception, "!ShopController"));
    EXPECT_EQ(InInbox("StoneAxe"), 0);

    // Assigned back to `shop` because the scene's helpers use that pointer. The waiting delivery
    // finds the new shop within the next frames, without being delivered again.
    shop = Engine::SceneObject::Create("Shop")->AddComponent<ShopController>();
    for (int i = 0; i < 5 && !task.IsDone(); ++i) Frame();
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(task.Result());
    EXPECT_EQ(BillingConsumeProcessor::Waiting(), 0);
    EXPECT_EQ(InInbox("StoneAxe"), 1);
    // A delivery that had to wait is recorded like any other, so its repetition is answered with
    // true and adds nothing to the inbox.
    EXPECT_EQ(Deliver("starter_pack", "T-early"), true);
    EXPECT_EQ(InInbox("StoneAxe"), 1);
}

// The first Restore() runs on a history without an ad-free pack and changes nothing. Item 1009
// then enters the history, and the second Restore() finds it.
TEST_F(StoreGrant, RestoreTurnsAdsOffOnlyForAnAdFreePackInTheHistory) {
    auto* restore = Engine::SceneObject::Create("Restore")->AddComponent<RestorePurchaseController>();
    RestorePurchaseAccess::Restore(*restore);
    EXPECT_FALSE(adsController->IsDisabled());
    // Writes the history row alone and grants nothing, so an item found in the inbox at the end
    // could come only from the restore.
    shop->ShopModel()->WriteShopHistory(*Pivot(1009));
    // 1006 was not bought in this test, so there is nothing to restore for it.
    EXPECT_FALSE(restore->RestorePack(1006));
    RestorePurchaseAccess::Restore(*restore);
    EXPECT_TRUE(adsController->IsDisabled());
    EXPECT_EQ(InInbox("FishingRod"), 0) << "nothing is granted again";
}

}  // namespace
