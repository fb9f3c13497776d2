// Buying an offer: the reward's row decides how; a store-bought reward is paid out in the purchase
// chain (durable before the store confirms), once per store transaction; a free one at once.
#include <gtest/gtest.h>

#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Import/Rewards/RewardsController.h"
#include "Game/Shop/BillingConsumeProcessor.h"
#include "Game/Shop/ShopTransactionData.h"
#include "src/Billing/BillingTestSupport.h"
#include "src/Offers/OffersScene.h"
#include "src/Rewards/RewardsFixture.h"

namespace OffersTests {
namespace {

using RewardsTests::ActionType;
using Services::ConcreteServices::Billing::BillingService;
using Services::ConcreteServices::Billing::InAppType;
using Services::ConcreteServices::Billing::PurchaseData;
using Store = Platform::Store::ScriptedStore;

// Plays the part of a shop screen: it opens the shop placement and reports a display for each
// activated offer that has none yet. That report is what opens an offer's buying window. The
// handler captures this, so the object must stay at the same address after Attach.
struct FakeShop {
    OffersController* controller;
    void Attach() {
        // The placement is opened and the handler added before UpdateAllOffers, because the
        // activations fired by that call would otherwise reach nobody.
        controller->PlacementStatusChanged(OfferPlacementId::ShopPlacement, true);
        controller->OnOfferActivation.Add([this](const OfferPtr& offer) {
            // UpdateAllOffers can announce an offer that is already on show; an entry in
            // ActivatedPlacements marks it as displayed, so it is not reported twice.
            if (offer->ActivatedPlacements.empty())
                controller->OfferDisplayed(offer->OfferId, OfferPlacementId::ShopPlacement);
        });
        controller->UpdateAllOffers();
    }
};

// Wires rewards, billing, the purchase chain and six offers into one scene. Offer 101 pays reward
// 501, 102 pays 502 and so on up to 106 and 506.
class OfferPurchases : public OffersScene {
protected:
    OfferPurchases() {
        using RewardsTests::Config;
        using RewardsTests::Item;
        // Each reward row leads to a different outcome: 501 goes through the store, 502 is granted
        // at once, and 503 to 506 are refused. Reward 501 holds 10 Rope, 1 IronAxe and 100 coins;
        // 502 holds a single Rope.
        rewardsModel = RewardsTests::MakeModel(
            {Config(501, CurrencyType::Real, 0.3f, "bundle1"), Config(502, CurrencyType::Free, 0, ""),
             Config(503, CurrencyType::Gold, 0, ""), Config(504, CurrencyType::Real, 0, "%dynamic%"),
             Config(505, CurrencyType::Real, 0, ""), Config(506, CurrencyType::Ads, 0, "")},
            {RewardsTests::Item(501, "Rope", 10, Rare::Green), Item(501, "IronAxe", 1, Rare::Blue),
             Item(501, "Coins", 100, Rare::Purple, ActionType::ADD_GOLD), Item(502, "Rope", 1, Rare::Grey)});
        {
            // The inner scope closes the batch before the model is injected and the first frame
            // runs.
            Engine::Runtime::Batch batch(*runtime);
            auto* object = Engine::SceneObject::Create("RewardsController");
            rewards = object->AddComponent<RewardsController>();
            object->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
                Engine::Ref<Engine::Component>(rewards)};
        }
        // Model and event manager are handed over before Frame, so the controller has both by the
        // time that frame runs.
        rewards->InjectModel(rewardsModel);
        rewards->SetEventManager(root->EventManager());
        Frame();

        auto billing = services->GetService<BillingService>();
        auto offers = BillingTests::Offers();
        // Decimal(499, 2) is 499 with two decimal places, that is 4.99, matching the price text
        // and the catalogue row below.
        offers.push_back({"com.isles.sample.bundle1", Engine::Decimal(499, 2), "$4.99", "USD", true});
        store->SetOffers(offers);
        auto catalogue = BillingTests::Catalogue();
        // Links the game's id "bundle1", used by reward 501 and by the pending check, to the id
        // the store sells under. The store id has to be the same in both lists.
        catalogue.push_back(
            {"bundle1", {{"GooglePlay", "com.isles.sample.bundle1"}}, InAppType::Consumable, 4.99f, "$"});
        billing->Behaviour().Inject("GooglePlay", catalogue);
        billing->Behaviour().Initialize().Forget();
        billing->Connect();
        // Connecting takes some frames. The cap of 20 turns a failed connection into a failed
        // expectation with the log, not an endless loop.
        for (int i = 0; i < 20 && !billing->IsConnected(); ++i) Frame();
        EXPECT_TRUE(billing->IsConnected()) << log.Dump();
        processor = std::make_shared<BillingConsumeProcessor>();
        processor->Subscribe();
        // Billing now hands its transactions to the same processor object that Deliver calls
        // directly.
        billing->AddTransactionHandle(processor);
        saves->OnPlayerStart();

        OfferRows rows;
        // Arguments are id, placement list, window in seconds, cooldown in seconds and, for 101, a
        // purchase limit of 1.
        rows.offers = {Offer(101, "1", 3600, 0, 1), Offer(102, "1", 3600, 0), Offer(103, "1", 3600, 0),
                       Offer(104, "1", 3600, 0),    Offer(105, "1", 3600, 0), Offer(106, "1", 3600, 0)};
        // Buying 101 must end 102, while 102's own limit of 2 lets the free offer be bought twice
        // and refused the third time.
        rows.offers[0]->ExcludedOffers = "102";
        rows.offers[1]->PurchaseLimit = 2;
        Place(rows);
        controller->OnOfferPurchaseFailed.Add([this](std::int32_t id, const std::string&) { failed.push_back(id); });
        shop.controller = controller;
        shop.Attach();
        // Coins and log are reset last, so the tests count only what their own presses cause.
        SetCoins(0);
        log.Clear();
    }
    // This body runs before the base class destructor, so the processor is unsubscribed while the
    // scene still exists.
    ~OfferPurchases() override { processor->Unsubscribe(); }

    // Starts the purchase as the shop would, then runs ten frames so that the store's answer and
    // the payout are done before the test looks. The offer must be live, as its pointer is
    // dereferenced.
    void Press(std::int32_t offerId) {
        controller->StartPurchaseFlow(*Live(offerId), "ShopPlacement");
        for (int i = 0; i < 10; ++i) Frame();
    }
    // Runs the purchase chain's handler alone on one delivery; its answer.
    bool Deliver(const std::string& transactionId) {
        PurchaseData data;
        data.InAppData.InAppEntity.id = "bundle1";
        data.TransactionId = transactionId;
        auto task = processor->HandleTransaction(data, "GooglePlay");
        // Result is read only once the task is done; a task still waiting after five frames fails
        // the test and counts as a false answer.
        for (int i = 0; i < 5 && !task.IsDone(); ++i) Frame();
        EXPECT_TRUE(task.IsDone()) << "the shop exists: the handler answers at once";
        return task.IsDone() && task.Result();
    }
    // Counts the recorded store transactions: one after a paid purchase, none after a failed one.
    std::size_t Transactions() {
        return Game::DataBase::DataBaseManager::GameDataBase()->Table<ShopTransactionData>()->size();
    }

    Scripts::Rewards::RewardsModel* rewardsModel = nullptr;
    RewardsController* rewards = nullptr;
    std::shared_ptr<BillingConsumeProcessor> processor;
    FakeShop shop{nullptr};
    std::vector<std::int32_t> failed;
};

TEST_F(OfferPurchases, AStoreBoughtOfferPaysOutOnceInTheChainAndLeavesForGood) {
    // FakeShop has displayed both offers by now, so 102 has an open window for the purchase of 101
    // to cut short.
    ASSERT_TRUE(Live(101)->AvailableUntil);
    ASSERT_TRUE(Live(102)->AvailableUntil);
    Press(101);
    EXPECT_EQ(InInbox("Rope"), 10);
    EXPECT_EQ(InInbox("IronAxe"), 1);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Transactions(), 1u);
    EXPECT_EQ(purchased, (std::vector<std::int32_t>{101}));
    EXPECT_EQ(Live(101)->PurchaseCount, 1);
    EXPECT_NE(std::find(ends.begin(), ends.end(), 102), ends.end()) << "the excluded offer ends";
    EXPECT_EQ(store->GetCounts().confirmed, 1);
    EXPECT_FALSE(controller->IsPurchasePending("bundle1"));

    // Earlier activations include 101 itself, so the list is emptied before checking that the next
    // update leaves it out.
    activations.clear();
    controller->UpdateAllOffers();
    EXPECT_EQ(std::count(activations.begin(), activations.end(), 101), 0) << "limit 1: never shown again";

    // The same store transaction delivered again (e.g. after a restart) pays nothing.
    const auto row = Game::DataBase::DataBaseManager::GameDataBase()->Table<ShopTransactionData>()->front();
    // A repeat is still answered with true, like a first delivery, yet the amounts stay at 10 Rope
    // and 100 coins and no second purchase is reported.
    EXPECT_TRUE(Deliver(row->TransactionId));
    EXPECT_EQ(InInbox("Rope"), 10);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(purchased.size(), 1u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << log.Dump();
}

TEST_F(OfferPurchases, ADeliveryWithoutARequestStillPaysOnceAndCountsNoOffer) {
    // No StartPurchaseFlow came before, so nothing ties the delivery to an offer. The reward is
    // found from the product id alone and paid in full, but no offer's purchase is reported.
    EXPECT_TRUE(Deliver("GPA.later-run"));
    EXPECT_EQ(InInbox("Rope"), 10);
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(purchased.empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "granted without an offer request"), 1) << log.Dump();

    // Killed before the slot's commit: the delivery comes again with the coins already credited.
    Game::DataBase::DataBaseManager::GameDataBase()->Table<ShopTransactionData>()->clear();
    // With the transaction row gone the handler treats the delivery as new, yet the coins stay at
    // 100 and not 200. Their guard therefore does not rest on that table.
    EXPECT_TRUE(Deliver("GPA.later-run"));
    EXPECT_EQ(Coins(), 100) << "coins of one transaction are credited once";
}

TEST_F(OfferPurchases, AFailedStoreAnswerGrantsNothingAndTheOfferStays) {
    Store::PurchaseScript fail;
    fail.answer = Store::PurchaseScript::Answer::Fail;
    store->SetDefaultPurchase(fail);
    Press(101);
    EXPECT_EQ(InInbox("Rope"), 0);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Transactions(), 0u);
    EXPECT_TRUE(purchased.empty());
    EXPECT_EQ(failed, (std::vector<std::int32_t>{101}));
    EXPECT_TRUE(Live(101)->AvailableUntil) << "still showing";
    // The pending mark must be dropped on failure too; if it stayed, later presses would be
    // ignored like the second press in the next test.
    EXPECT_FALSE(controller->IsPurchasePending("bundle1")) << "a later press may buy it";
}

TEST_F(OfferPurchases, ASecondPressWhileTheStoreIsBusyStartsNoSecondPurchase) {
    Store::PurchaseScript slow;
    // The store answers only after five frames, so both calls below fall inside one open purchase.
    // The 20 frames that follow leave room for the answer and the payout.
    slow.frames = 5;
    store->SetDefaultPurchase(slow);
    controller->StartPurchaseFlow(*Live(101), "ShopPlacement");
    controller->StartPurchaseFlow(*Live(101), "ShopPlacement");
    EXPECT_TRUE(controller->IsPurchasePending("bundle1"));
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(store->GetCounts().purchases, 1);
    EXPECT_EQ(InInbox("Rope"), 10);
    EXPECT_EQ(purchased, (std::vector<std::int32_t>{101}));
}

TEST_F(OfferPurchases, AFreeRewardIsGrantedOncePerPressWithinItsLimit) {
    // Press 1 and press 2 each grant one Rope without touching the store; press 3 meets a count of
    // 2 against the limit of 2 and only logs a warning.
    Press(102);
    Press(102);
    Press(102);
    EXPECT_EQ(InInbox("Rope"), 2) << "purchase limit 2";
    EXPECT_EQ(purchased, (std::vector<std::int32_t>{102, 102}));
    EXPECT_EQ(Live(102)->PurchaseCount, 2);
    EXPECT_EQ(store->GetCounts().purchases, 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Offer 102 cannot be bought: purchase limit reached"), 1)
        << log.Dump();
}

TEST_F(OfferPurchases, RewardsThatCannotBeBoughtAreRefusedWithTheirReason) {
    // Pairs each offer with the reason text its reward row leads to. The log is cleared per case,
    // so the single warning counted belongs to that offer.
    const struct {
        std::int32_t offer;
        const char* reason;
    } cases[] = {{103, "a Gold price"}, {104, "a dynamic product"}, {105, "no store product"}, {106, "an Ads price"}};
    for (const auto& c : cases) {
        log.Clear();
        Press(c.offer);
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning,
                            "[OffersController] Offer " + std::to_string(c.offer) + " cannot be bought: " + c.reason),
                  1)
            << log.Dump();
    }
    EXPECT_EQ(store->GetCounts().purchases, 0);
    EXPECT_TRUE(purchased.empty());
    EXPECT_EQ(InInbox("Rope"), 0);
}

}  // namespace
}  // namespace OffersTests
