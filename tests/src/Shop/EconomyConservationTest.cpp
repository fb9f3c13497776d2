// No purchase makes or loses a coin, a slot or an item: a seeded run of coin, free, box and pack
// purchases (the free item's ad finishing, skipped or failing), single grant rows, saves checked
// against the committed file and clock steps, checking after every step that the coins are the seeded
// ones plus the granted minus the spent, that "SLOT" counts the granted slots, that the inbox holds
// what the grants put in per item, and that each history count is the grants of its item.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "CommonCode/Portable/Extensions/Anticheat/SafePlayerPrefs.h"
#include "Game/Constants/BalanceConverter.h"
#include "DailyBonusSceneBuilder.h"
#include "Game/Shop/BillingConsumeProcessor.h"
#include "Game/Shop/ShopTransactionData.h"
#include "Game/Import/Rewards/RewardEvent.h"
#include "Game/Import/Rewards/RewardsController.h"
#include "Game/Import/Rewards/RewardsModel.h"
#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "ShopScene.h"
#include "Systems/DailyBonus/DailyBonusController.h"
#include "engine/sql/SQLiteConnection.h"

using namespace ShopTests;
using Game::Constants::BalanceConverter;

namespace {

// Keeps a ledger of what the game should hold beside the game itself. Each random action is done
// in the game and booked in the ledger by rules written here, and Check() compares the two after
// each step, so a coin or item booked on one side only shows at the step where it happened.
class EconomyConservation : public ShopScene {
protected:
    // Both ends are included. The standard fixes the generator's numbers but not how the
    // distribution uses them, so a run repeats within one build while another library may draw a
    // different sequence.
    int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); }

    // What the rows grant, into the ledger.
    void Expect(const std::vector<std::shared_ptr<ShopBalance>>& rows) {
        for (const auto& row : rows) {
            const std::string& key = row->ShopKey;
            // A count of zero or less pays no coins, and a finished ad's coin row is booked like a
            // bought one.
            if ((key == "BUY_GOLD" || key == "ADS_HARD") && row->ItemCount > 0) coins += row->ItemCount;
            // Items are booked under the converted id because the inbox records are compared by
            // id, not by name.
            if (key == "ADD_ITEM" || key == "LOOTBOX" || key == "ADS_ITEM")
                inbox[BalanceConverter::ToId(row->ItemName)] += row->ItemCount;
            // One slot per row, whatever count the row has.
            if (key == "INVENTORY_SLOT") ++slots;
        }
    }
    void BuyWithCoins(const ShopPivot& pivot) {
        // Decided before Buy(), which changes both the coins and the purchase history that the
        // answer may depend on. The price is tested separately against the ledger's own coins.
        const bool granted = shop->CanBuy(pivot) && coins >= pivot.Cost;
        // Called even when a refusal is expected, so that Check() can show that a refused purchase
        // changed nothing.
        shop->Buy(pivot);
        if (!granted) return;
        // The price is taken once and the purchase counted once, however many rows the item
        // grants: a pack costing 120 turns 3000 coins into 2880 and adds 1 to its history.
        coins -= pivot.Cost;
        Expect(shop->ShopModel()->GetBalance(pivot));
        ++history[pivot.ShopId];
    }
    void BuyForAnAd(const ShopPivot& pivot) {
        const bool canBuy = shop->CanBuy(pivot);
        shop->Buy(pivot);
        if (!canBuy) {
            // A refused free item must not ask for an ad, so no request may be left waiting for an
            // answer.
            ASSERT_TRUE(ads->pending.empty());
            return;
        }
        const AdsResult answers[] = {AdsResult::Finished, AdsResult::Skipped, AdsResult::Failed};
        const AdsResult answer = answers[Pick(0, 2)];
        ads->Answer(answer);
        Settle();
        // A skipped ad pays nothing here, unlike the plain ad caller, whose callback also runs
        // after a skip.
        if (answer != AdsResult::Finished) return;
        Expect(shop->ShopModel()->GetBalance(pivot));
        ++history[pivot.ShopId];
    }
    void GrantRow() {
        const bool item = Pick(0, 1) == 0;
        // The row has shop id 0 and is activated directly, so no history entry is booked. The
        // amount may be 0, which must leave coins and inbox as they were.
        auto row = std::make_shared<ShopBalance>(
            ShopBalance{0, item ? "Wood" : "Coins", Pick(0, 20), 1.0f, item ? "ADD_ITEM" : "BUY_GOLD"});
        shop->ShopRewardsController()->Activate(row);
        Expect({row});
    }
    // The committed file holds the same history and inbox as the game.
    void SaveAndCompare() {
        saves->SaveAll(1);
        ASSERT_TRUE(Patterns::SaveSystems::SaveController::LastSaveResult()->saved) << log.Dump();
        // A separate read-only connection sees committed data alone, so a value held just in
        // memory or in an open transaction makes the comparison fail.
        Engine::Sql::SQLiteConnection file(Db()->FilePath(), Engine::Sql::ReadOnly);
        std::map<int, long long> fileHistory, fileInbox;
        auto& h = file.Prepare("select ShopId, TransactionsCount from ShopHistoryData");
        while (h.Step()) fileHistory[static_cast<int>(h.Int64(0))] = h.Int64(1);
        // One item may be spread over several records, so the counts are summed per id. Handler 2
        // marks the records that are compared with the inbox.
        auto& i = file.Prepare("select Id, sum(Count) from ItemRecord where HandlerId = 2 group by Id");
        while (i.Step()) fileInbox[static_cast<int>(i.Int64(0))] = i.Int64(1);
        // Zeros are removed from the ledger's side and not from the file's, so a stored row with
        // count 0 would be reported as a difference.
        EXPECT_EQ(fileHistory, NonZero(history));
        EXPECT_EQ(fileInbox, NonZero(inbox));
    }
    // Reading or adding 0 through operator[] leaves an entry behind, such as wood with 0 after an
    // empty grant. Dropping such entries makes it equal to a map without that item.
    static std::map<int, long long> NonZero(const std::map<int, long long>& m) {
        std::map<int, long long> out;
        for (const auto& [k, v] : m)
            if (v != 0) out[k] = v;
        return out;
    }
    void Check() {
        ASSERT_EQ(Coins(), coins);
        // The coins are also mirrored in the protected preferences under "HARD", and both places
        // must agree with the ledger.
        ASSERT_EQ(Patterns::Portable::Extensions::Anticheat::SafePlayerPrefs::GetInt("HARD"), coins);
        ASSERT_EQ(Wallet("SLOT")->Currency(), slots);
        std::map<int, long long> held;
        for (const auto& r : Game::InboxStorageController::Instance()->InboxStorage()->AllRecords())
            held[r->Id()] += r->Count();
        ASSERT_EQ(NonZero(held), NonZero(inbox));
        // Goes through the ledger's entries, so an item bought without being booked is caught by
        // the file comparison instead.
        for (const auto& [id, n] : history) ASSERT_EQ(Bought(id), n) << "shop item " << id;
    }

    // The fixed seed lets a failing step, named by the trace, be reached again.
    std::mt19937 random{20260314u};
    long long coins = 0;
    int slots = 0;
    std::map<int, long long> inbox;
    std::map<int, long long> history;
};

TEST_F(EconomyConservation, NoPurchaseMakesOrLosesAnything) {
    coins = 3000;
    SetCoins(static_cast<int>(coins));
    // A coin pack made of the explorer pack's rows (its store product id taken away).
    ShopPivot pack = *Pivot(1009);
    // With a product id the pack would go through the store and could not be bought with coins
    // here.
    pack.InAppIndificator.clear();
    pack.Cost = 120;
    pack.MultipleBuy = -1;
    const ShopPivot coinItems[] = {*Pivot(3002), *Pivot(3003), *Pivot(3005), *Pivot(3006), pack};
    const ShopPivot freeCoins = *Pivot(3001);
    for (int step = 0; step < 1000; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // Of ten equal draws three buy with coins, two go for the free item, two grant a row, one
        // saves and compares, and two move the clock on by 1 to 700 seconds.
        switch (Pick(0, 9)) {
            case 0:
            case 1:
            case 2: BuyWithCoins(coinItems[Pick(0, 4)]); break;
            case 3:
            case 4: BuyForAnAd(freeCoins); break;
            case 5:
            case 6: GrantRow(); break;
            case 7: SaveAndCompare(); break;
            default: clock->now = clock->now.AddSeconds(Pick(1, 700)); break;
        }
        Check();
        // An ASSERT in a helper returns from that helper alone, so the loop has to ask for itself
        // and stop at the first wrong step.
        if (HasFatalFailure()) return;
    }
    // These guard the run itself: had the draws never led to such a purchase, the balance would
    // hold without proving anything.
    EXPECT_GT(history[3001], 0);
    EXPECT_GT(history[1009], 0);
    // Further attempts at this item go on after the tenth purchase and are refused, so the count
    // stops at its stock.
    EXPECT_EQ(history[3005], 10);  // the slot's whole stock
}

// Store deliveries (new, delivered again, refused by a failed commit, unknown) and daily-bonus takes
// over clock steps forward and back and slot reloads: coins and items as above, each store
// transaction granted at most once, and at most one take per calendar day of the game clock.
class StoreAndBonusConservation : public EconomyConservation {
protected:
    StoreAndBonusConservation() {
        processor = std::make_shared<BillingConsumeProcessor>();
        processor->Subscribe();
        saves->OnPlayerStart();
        {
            Engine::Runtime::Batch batch(*runtime);
            Content::Scenes::DailyBonusSceneBuilder::PlaceController();
        }
        Frame();
        // Throws during the save while the flag is set, which makes the commit fail as a full disk
        // would. It stays registered throughout and does nothing while the flag is down.
        breaker = Patterns::SaveSystems::SaveController::OnSave().Add("SaveBreaker", [this](int) {
            if (breakSaves) throw std::runtime_error("the disk is full");
        });
    }
    ~StoreAndBonusConservation() override {
        // The save event outlives the fixture and the handler captures this, so it must be removed
        // before the object is gone.
        Patterns::SaveSystems::SaveController::OnSave().Remove(breaker);
        processor->Unsubscribe();
    }
    Services::DailyBonus::DailyBonusModel* Bonus() {
        return Services::DailyBonus::DailyBonusController::Instance()->Model();
    }

    void Deliver(const std::string& product, const std::string& id, bool failCommit) {
        Services::ConcreteServices::Billing::PurchaseData data;
        data.InAppData.InAppEntity.id = product;
        data.TransactionId = id;
        // Raised for the one handler call and lowered right after, so the saves of later steps are
        // not broken.
        breakSaves = failCommit;
        auto task = processor->HandleTransaction(data, "GooglePlay");
        breakSaves = false;
        ASSERT_TRUE(task.IsDone()) << "the shop exists: the handler answers at once";
        auto pivot = shop->ShopModel()->GetPivotByProduct(product);
        // Read from the test's own set before the new id is added, so it tells whether this
        // transaction was paid in an earlier step.
        const bool known = granted.count(id) > 0;
        if (!pivot) {
            ASSERT_FALSE(task.Result()) << "an unknown product stays pending";
            return;
        }
        // Booked even if the commit failed: the game has paid already, and only the answer to the
        // store differs.
        if (!known) {
            Expect(shop->ShopModel()->GetBalance(*pivot));
            ++history[pivot->ShopId];
            granted.insert(id);
        }
        // A new transaction gives true after a good commit and false after a failed one, so that
        // the store delivers it again. That second delivery gives true and pays nothing, since the
        // id is known by then.
        ASSERT_EQ(task.Result(), !failCommit || known) << id;
    }
    void Take() {
        auto* bonus = Bonus();
        // The state, the row and the index are read before the take, because TakeReward() moves
        // the index and the row it points to.
        const bool waiting = bonus->IsNextRewardAvailable();
        auto row = waiting ? bonus->PendingRewardBalance() : nullptr;
        const int before = bonus->Data()->TakenRewardsCount;
        Services::DailyBonus::DailyBonusController::Instance()->TakeReward();
        ASSERT_EQ(bonus->Data()->TakenRewardsCount, before + (waiting ? 1 : 0));
        if (!waiting) return;
        // A day without a row still moves the index but books nothing.
        if (row) Expect({row});
        const auto day = clock->now.Date().Ticks();
        // The set keeps dates already used, so a clock turned back to such a day and paid again
        // fails at the insert.
        ASSERT_TRUE(takenDays.insert(day).second) << "a second take on " << clock->now.ToString("yyyy-MM-dd");
    }
    // The ledger is left alone, so the next Check() shows whether the file brought everything
    // back. Something paid whose own commit had failed is still in memory and reaches the file
    // with this save.
    void Reload() {
        saves->SaveAll(1);
        ASSERT_TRUE(Patterns::SaveSystems::SaveController::LastSaveResult()->saved) << log.Dump();
        Game::DataBase::DataBaseManager::Instance()->ReinitializeDatabase(1);
    }

    std::shared_ptr<BillingConsumeProcessor> processor;
    Engine::EventToken breaker;
    bool breakSaves = false;
    std::set<std::string> granted;
    std::set<std::int64_t> takenDays;
};

TEST_F(StoreAndBonusConservation, NoDeliveryOrTakeMakesOrLosesAnything) {
    coins = 0;
    SetCoins(0);
    const char* products[] = {"coins_small", "coins_big", "starter_pack", "explorer_pack", "unknown_pack"};
    int next = 1, redelivered = 0, refused = 0, takes = 0, backwards = 0;
    for (int step = 0; step < 600; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        switch (Pick(0, 9)) {
            case 0:
            // The list's last product is unknown to the shop and is drawn here alone. Its delivery
            // uses up an id but is not entered in the granted set.
            case 1: Deliver(products[Pick(0, 4)], "T-" + std::to_string(next++), false); break;
            case 2:
                // Until a first id has been used there is none to deliver again.
                if (next > 1) {
                    // The product is drawn afresh, so an id can come back with another product.
                    // The id decides: a paid one pays nothing, while one used before for the
                    // unknown product counts as new.
                    Deliver(products[Pick(0, 3)], "T-" + std::to_string(Pick(1, next - 1)), false);
                    ++redelivered;
                }
                break;
            case 3:
                Deliver(products[Pick(0, 3)], "T-" + std::to_string(next++), true);
                ++refused;
                break;
            case 4:
            case 5:
                // The check is what unlocks a day after the clock has moved; without it the take
                // would find nothing waiting.
                Bonus()->CheckNextDayReward();
                takes += Bonus()->IsNextRewardAvailable();
                Take();
                break;
            case 6: clock->now = clock->now.AddHours(Pick(1, 48)); break;
            case 7:
                // Up to a day back against up to two days forward, so dates are revisited while
                // the clock still advances overall.
                clock->now = clock->now.AddHours(-Pick(1, 24));
                ++backwards;
                break;
            case 8: Reload(); break;
            default: SaveAndCompare(); break;
        }
        Check();
        if (HasFatalFailure()) return;
    }
    // Each of these cases has one draw in ten, about 60 in 600 steps, so a floor of 20 leaves wide
    // room and still shows that the case was exercised.
    EXPECT_GT(redelivered, 20);
    EXPECT_GT(refused, 20);
    EXPECT_GT(takes, 10);
    EXPECT_GT(backwards, 20);
    // Every granted transaction is in the slot once.
    EXPECT_EQ(Db()->Table<ShopTransactionData>()->size(), granted.size());
}

// Rewards granted through the bus: every accepted reward adds exactly its items and coins times the
// amount; a refused one (an item without an accepted action) adds nothing.
TEST_F(EconomyConservation, RewardGrantsMakeOrLoseNothing) {
    using Scripts::Rewards::ActionType;
    auto item = [](int reward, const char* name, int count, ActionType action) {
        auto row = std::make_shared<Scripts::Rewards::RewardItem>();
        row->RewardId = reward;
        row->ItemName = name;
        row->Count = count;
        row->ActionType = action;
        return row;
    };
    auto config = [](int reward) {
        auto row = std::make_shared<RewardConfig>();
        row->RewardId = reward;
        return row;
    };
    auto* model = Engine::SceneObject::Create("Rewards")->AddComponent<Scripts::Rewards::RewardsModel>();
    // The two InjectBalance() overloads differ by the element type of the vector, so the types are
    // spelled out instead of passing bare braces.
    model->InjectBalance(std::vector<std::shared_ptr<RewardConfig>>{config(1), config(2), config(3)});
    // Reward 3 mixes wood with an action that is not accepted. It is refused as a whole, so its
    // five pieces of wood must not arrive either.
    model->InjectBalance(std::vector<std::shared_ptr<Scripts::Rewards::RewardItem>>{
        item(1, "Wood", 7, ActionType::ADD_ITEM), item(1, "Coins", 25, ActionType::ADD_GOLD),
        item(2, "Stone", 3, ActionType::ADD_ITEM), item(3, "Wood", 5, ActionType::ADD_ITEM),
        item(3, "Pass", 1, ActionType::ADD_BATTLEPASS_LEVEL)});
    auto* rewards = Engine::SceneObject::Create("RewardsController")->AddComponent<RewardsController>();
    rewards->InjectModel(model);
    // Set before Subscribe(), which needs the bus to listen on.
    rewards->SetEventManager(root->EventManager());
    rewards->Subscribe();
    Frame();
    coins = 40;
    SetCoins(static_cast<int>(coins));
    for (int step = 0; step < 300; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const int id = Pick(1, 4);  // 4 has no row
        const int amount = Pick(0, 3);
        root->EventManager()->PushEvent(Patterns::Scripts::Rewards::Events::RewardEvent(id, amount));
        // Reward 1 with amount 3 books 21 wood and 75 coins, and amount 0 books nothing. Ids 3 and
        // 4 have no branch, so anything they paid would fail in Check().
        if (id == 1) {
            inbox[BalanceConverter::ToId("Wood")] += 7 * amount;
            coins += 25 * amount;
        }
        if (id == 2) inbox[BalanceConverter::ToId("Stone")] += 3 * amount;
        if (Pick(0, 9) == 0) SaveAndCompare();
        Check();
        if (HasFatalFailure()) return;
    }
}

// Offer rewards bought through the store, delivered new, again, with a failed commit and across
// reloads: each store transaction pays its reward's items and coins once.
TEST_F(StoreAndBonusConservation, OfferRewardDeliveriesPayEachTransactionOnce) {
    using Scripts::Rewards::ActionType;
    auto* model = Engine::SceneObject::Create("Rewards")->AddComponent<Scripts::Rewards::RewardsModel>();
    auto config = std::make_shared<RewardConfig>();
    config->RewardId = 7;
    // This id ties the store product to the reward; the deliveries below name the product and
    // never the reward.
    config->PurchaseId = "offer_pack";
    auto item = [](const char* name, int count, ActionType action) {
        auto row = std::make_shared<Scripts::Rewards::RewardItem>();
        row->RewardId = 7;
        row->ItemName = name;
        row->Count = count;
        row->ActionType = action;
        return row;
    };
    model->InjectBalance(std::vector<std::shared_ptr<RewardConfig>>{config});
    model->InjectBalance(std::vector<std::shared_ptr<Scripts::Rewards::RewardItem>>{
        item("Wood", 4, ActionType::ADD_ITEM), item("Coins", 30, ActionType::ADD_GOLD)});
    RewardsController* rewards = nullptr;
    {
        Engine::Runtime::Batch batch(*runtime);
        auto* object = Engine::SceneObject::Create("RewardsController");
        rewards = object->AddComponent<RewardsController>();
        // Here the helper is handed the controller to set up, where the test above calls
        // Subscribe() itself.
        object->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
            Engine::Ref<Engine::Component>(rewards)};
    }
    rewards->InjectModel(model);
    rewards->SetEventManager(root->EventManager());
    Frame();
    coins = 0;
    SetCoins(0);
    int next = 1;
    for (int step = 0; step < 300; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // Kinds 0 and 1 are new deliveries, 2 repeats an earlier one, 3 is new with a failing
        // commit, 4 reloads and 5 compares with the file.
        const int kind = Pick(0, 5);
        if (kind == 4) {
            Reload();
        } else if (kind == 5) {
            SaveAndCompare();
        } else {
            // A repeat drawn before any id exists is turned into a new delivery, which also keeps
            // Pick(1, next - 1) from getting an empty range.
            const bool fresh = kind != 2 || next == 1;  // 3: a new one whose commit fails
            const std::string id = "O-" + std::to_string(fresh ? next++ : Pick(1, next - 1));
            Services::ConcreteServices::Billing::PurchaseData data;
            data.InAppData.InAppEntity.id = "offer_pack";
            data.TransactionId = id;
            breakSaves = kind == 3;
            auto task = processor->HandleTransaction(data, "GooglePlay");
            breakSaves = false;
            ASSERT_TRUE(task.IsDone());
            const bool known = granted.count(id) > 0;
            // A first delivery pays 4 wood and 30 coins even if its commit fails; a repeat must
            // leave the ledger and the game unchanged.
            if (!known) {
                inbox[BalanceConverter::ToId("Wood")] += 4;
                coins += 30;
                granted.insert(id);
            }
            // False comes back just for a new transaction whose commit failed. A later repeat of
            // that id then answers true without a second payment.
            ASSERT_EQ(task.Result(), kind != 3 || known) << id;
        }
        Check();
        if (HasFatalFailure()) return;
    }
    // Offer rewards leave the same kind of transaction row as shop packs, one per id, with repeats
    // and reloads adding none.
    EXPECT_EQ(Db()->Table<ShopTransactionData>()->size(), granted.size());
}

}  // namespace
