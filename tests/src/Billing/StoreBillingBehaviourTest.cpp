// The store back-end over the scripted store: purchases answered inside the call, after frames,
// failed or refused; the store's catalogue; and the paths where a result has no waiting call or the
// handler chain does not reach the completion.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BillingTestSupport.h"
#include "Services/ConcreteServices/Billing/AndroidMarketClientHandler.h"

using namespace BillingTests;
using Platform::Store::ScriptedStore;
using Services::ConcreteServices::Billing::AndroidMarketClientHandler;
using Services::ConcreteServices::Billing::StoreBillingBehaviour;
using Services::Core::Callback;
using Answer = ScriptedStore::PurchaseScript::Answer;

namespace {

// Only the product id is filled in, and it is the catalogue id, not the store's; that is enough
// for the failure callback to find the waiting purchase.
Platform::Store::Product ProductOf(const std::string& id) {
    Platform::Store::Product product;
    product.definition.id = id;
    return product;
}

class StoreBilling : public StoreFixture {
protected:
    // Subscribes to the back-end that behaviour holds now, so it has to follow MakeBehaviour or
    // Connected and be repeated for each new back-end. Earlier events are not seen.
    void Record() {
        behaviour->OnFailPurchase().Add(
            [this](const std::string& id, const std::string& reason) { fails.push_back(id + ": " + reason); });
        behaviour->OnSuccessPurchase().Add([this](const std::string& id) { successes.push_back(id); });
        behaviour->OnChangeProcessPurchase().Add([this](bool v) { flags.push_back(v); });
    }
    std::vector<std::string> fails, successes;
    std::vector<bool> flags;
};

// Each row runs one purchase from start to end and compares the three ways it is reported: the
// returned result, the events and the store's counters.
TEST_F(StoreBilling, PurchaseOutcomesOverTheScriptedStore) {
    struct Case {
        const char* name;
        // When false, the back-end has its catalogue but has not been connected to the store.
        bool connect;
        const char* product;
        ScriptedStore::PurchaseScript script;
        const char* error;  // "" for a success
        std::vector<std::string> fails;
        // Whether the task is already done when AsyncPurchase returns, before any frame has run.
        bool answersAtOnce;
    };
    // A failure with 0 frames answers inside the call, but a delivery with 0 frames does not,
    // since the purchase still has to be completed. Note that the result says "Not Initialized"
    // while the event says "Not initialized"; the two texts are compared separately. The
    // starter_pack row needs no script, because its offer is marked as not for sale.
    const Case cases[] = {
        {"before initialization", false, "coins_small", {}, "Not Initialized", {"coins_small: Not initialized"}, true},
        {"delivered inside the call", true, "coins_small", {Answer::Deliver, 0}, "", {}, false},
        {"delivered three frames later", true, "premium_account", {Answer::Deliver, 3}, "", {}, false},
        {"cancelled by the player",
         true,
         "coins_small",
         {Answer::Fail, 2, Platform::Store::PurchaseFailure::UserCancelled},
         "UserCancelled",
         {"coins_small: UserCancelled"},
         false},
        {"declined at once",
         true,
         "coins_small",
         {Answer::Fail, 0, Platform::Store::PurchaseFailure::PaymentDeclined},
         "PaymentDeclined",
         {"coins_small: PaymentDeclined"},
         true},
        {"not for sale now",
         true,
         "starter_pack",
         {},
         "ProductUnavailable",
         {"starter_pack: ProductUnavailable"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A store of its own for each row, so that the counters and the pending list start empty.
        store = std::make_shared<ScriptedStore>();
        store->SetOffers(Offers());
        Platform::Store::StorePlatform::SetCurrent(store);
        store->SetDefaultPurchase(c.script);
        if (c.connect) {
            Connected();
        } else {
            MakeBehaviour();
        }
        fails.clear();
        successes.clear();
        Record();
        // Read before the purchase, because a purchase on an unconnected back-end starts the
        // initialization again and raises the count by one.
        const int initializations = store->GetCounts().initializations;
        auto purchase = behaviour->AsyncPurchase(c.product);
        EXPECT_EQ(purchase.IsDone(), c.answersAtOnce);
        ASSERT_TRUE(Settle(purchase)) << "the purchase never answered";
        const Callback<PurchaseData> result = purchase.Result();
        EXPECT_EQ(result.IsSuccess(), std::string(c.error).empty());
        EXPECT_EQ(result.Error(), c.error);
        // A failed result still names the product, although its transaction id is empty.
        EXPECT_EQ(result.Data().ProductId(), c.product);
        EXPECT_EQ(fails, c.fails);
        EXPECT_FALSE(behaviour->IsProcessPurchase());
        if (!c.connect) {
            EXPECT_EQ(store->GetCounts().initializations, initializations + 1) << "initialization again";
        }
        if (result.IsSuccess()) {
            EXPECT_EQ(successes, std::vector<std::string>{c.product});
            EXPECT_FALSE(result.Data().TransactionId.empty());
            // rfind with position 0 can only match at the start, so this is a prefix test. It
            // shows that the id was read from the receipt and is not the fallback to the
            // transaction id.
            EXPECT_EQ(result.Data().AnalyticsTransactionID.rfind("GPA.", 0), 0u) << result.Data().Reciept;
            // One confirmation and an empty pending list together mean that the store will not
            // deliver this purchase again.
            EXPECT_EQ(store->GetCounts().confirmed, 1);
            EXPECT_TRUE(store->Pending().empty());
        } else {
            EXPECT_TRUE(successes.empty());
            EXPECT_TRUE(result.Data().TransactionId.empty());
        }
        // The next purchase starts.
        store->SetDefaultPurchase({Answer::Deliver, 0});
        // A second purchase would be refused if the outcome before it had left the back-end busy.
        if (c.connect) {
            auto next = behaviour->AsyncPurchase("coins_small");
            ASSERT_TRUE(Settle(next));
            EXPECT_TRUE(next.Result().IsSuccess()) << next.Result().Error();
        }
        // The back-end of this row is gone before the next row replaces the store.
        behaviour.reset();
    }
}

TEST_F(StoreBilling, ASecondPurchaseWhileOneWaitsIsRefusedAndLeavesTheFirst) {
    // Four frames leave room for the second call: one frame passes before it and the first
    // purchase is still waiting.
    store->SetDefaultPurchase({Answer::Deliver, 4});
    Connected();
    Record();
    auto first = behaviour->AsyncPurchase("coins_small");
    Frame();
    auto second = behaviour->AsyncPurchase("premium_account");
    ASSERT_TRUE(second.IsDone());
    EXPECT_EQ(second.Result().Error(), "Already in process");
    EXPECT_EQ(second.Result().Data().ProductId(), "premium_account");
    // The refusal must not clear the flag, which belongs to the first purchase.
    EXPECT_TRUE(behaviour->IsProcessPurchase());
    ASSERT_TRUE(Settle(first));
    EXPECT_TRUE(first.Result().IsSuccess());
    // One rise and one fall for the two calls: the refused one changes nothing.
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    // The refused purchase did not reach the store.
    EXPECT_EQ(store->GetCounts().purchases, 1);
    // A product missing from the catalogue fails the refusal with the key-not-found error.
    behaviour->AsyncPurchase("coins_small").Forget();
    // The forgotten purchase above still waits for its delivery, so this call meets the refusal.
    // The refused result has to carry the product's entry, and "nope" has none.
    EXPECT_THROW(behaviour->AsyncPurchase("nope").Result(), std::out_of_range);
}

TEST_F(StoreBilling, TheStoreReportsProductsPricesAndAvailability) {
    MakeBehaviour();
    // Taken before Connect to have the configured values for comparison; the same entry is read
    // again once the store has answered.
    const auto preset = behaviour->GetInAppEntity("coins_small");
    EXPECT_EQ(preset.priceString, "0.99$");
    EXPECT_FALSE(preset.isAvailable);
    // Being in the catalogue is not enough: until the store has answered, even coins_small is not
    // a known product.
    for (const char* id : {"coins_small", "starter_pack", "nope"}) EXPECT_FALSE(behaviour->HasProduct(id)) << id;
    behaviour->Connect().Result();
    EXPECT_FALSE(behaviour->HasProduct("coins_small")) << "the store answers on a later frame";
    Frame();
    EXPECT_TRUE(behaviour->IsConnected());
    // starter_pack counts as known although it is not for sale; that difference shows only in
    // isAvailable, checked at the end.
    for (const char* id : {"coins_small", "premium_account", "starter_pack"})
        EXPECT_TRUE(behaviour->HasProduct(id)) << id;
    EXPECT_FALSE(behaviour->HasProduct("nope"));
    const auto coins = behaviour->GetInAppEntity("coins_small");
    // The store's values replace the preset ones: the text goes from "0.99$" to "$0.99" and the
    // currency from "$" to "USD".
    EXPECT_EQ(coins.priceString, "$0.99");
    EXPECT_EQ(coins.currency, "USD");
    EXPECT_EQ(coins.price, Engine::Decimal(99, 2));
    EXPECT_EQ(coins.storeSpecifiedId, "com.isles.sample.coins_small");
    EXPECT_TRUE(coins.isAvailable);
    EXPECT_TRUE(coins.localizedTitle.empty());
    EXPECT_FALSE(behaviour->GetInAppEntity("starter_pack").isAvailable);
}

TEST_F(StoreBilling, AFailedInitializationJoinsReasonAndMessage) {
    struct Case {
        ScriptedStore::InitializeScript script;
        std::vector<Platform::Store::ScriptedStore::Offer> offers;
        const char* reported;
    };
    using Reason = Platform::Store::StoreStartFailure;
    using Init = ScriptedStore::InitializeScript::Answer;
    // The name of the reason and the message are joined with nothing between them, so an empty
    // message leaves the name alone. The last row has a default script but no offers, and the
    // failure then comes from the empty product list.
    const Case cases[] = {
        {{Init::Fail, 1, Reason::NoProductsAvailable, "no products here"},
         Offers(),
         "NoProductsAvailableno products here"},
        {{Init::Fail, 2, Reason::AppNotKnown, ""}, Offers(), "AppNotKnown"},
        {{}, {}, "NoProductsAvailableNo product returned from the store"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reported);
        // Script and offers are set before the connection is started, which is when the store
        // needs them. The same store serves all the rows, so both are set anew each time.
        store->SetInitializeScript(c.script);
        store->SetOffers(c.offers);
        MakeBehaviour();
        std::vector<std::string> reasons;
        behaviour->OnInitializeFailed().Add([&](const std::string& r) { reasons.push_back(r); });
        behaviour->Connect().Result();
        // Enough for the longest delay in the table, two frames. The check below then also shows
        // that the failure is reported once and not repeated.
        Frames(3);
        EXPECT_EQ(reasons, std::vector<std::string>{c.reported});
        EXPECT_FALSE(behaviour->IsConnected());
    }
}

TEST_F(StoreBilling, WithoutHandlersAPurchaseIsConfirmedOneFrameAfterTheDelivery) {
    Connected();
    auto purchase = behaviour->AsyncPurchase("coins_small");  // delivered inside the call
    // Delivered but not confirmed: the purchase stays in the store's pending list until the
    // back-end completes it.
    EXPECT_EQ(store->Pending().size(), 1u);
    Frame();
    EXPECT_TRUE(store->Pending().empty());
    EXPECT_EQ(store->GetCounts().confirmed, 1);
    ASSERT_TRUE(Settle(purchase));
    EXPECT_TRUE(purchase.Result().IsSuccess());
    // Completing a transaction the store never delivered does nothing.
    PurchaseData stranger;
    stranger.TransactionId = "never";
    // The id matches no delivered transaction, so the answer is false and the confirmation count
    // stays at 1.
    EXPECT_FALSE(behaviour->CompletePurchase(stranger).Result());
    EXPECT_EQ(store->GetCounts().confirmed, 1);
}

// The paid goods survive a handler that does not deal with the purchase: the waiting call ends
// failed, the purchase stays unconfirmed, and the next initialization delivers it again to a new
// back-end (a restarted game), whose handler grants it once; the result has no waiting call, so the
// next purchase starts.
TEST_F(StoreBilling, AnUnhandledPurchaseIsDeliveredAgainAndGrantedOnce) {
    struct Case {
        Step::Kind first;
        const char* error;
    };
    // A plain no gives the back-end's fixed text, while an exception passes its own message on:
    // the handle's name "grant", then " could not grant ", then the product.
    const Case cases[] = {{Step::Kind::No, "Transaction not handled"},
                          {Step::Kind::Throw, "grant could not grant coins_small"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        store = std::make_shared<ScriptedStore>();
        store->SetOffers(Offers());
        Platform::Store::StorePlatform::SetCurrent(store);
        auto grant = std::make_shared<ScriptedHandle>("grant", nullptr);
        // The first call answers after one frame with the row's failure and later calls say yes
        // after two. The same handle goes to both back-ends, so the redelivered purchase meets the
        // second step.
        grant->steps = {{c.first, 1}, {Step::Kind::Yes, 2}};
        Connected();
        behaviour->AddTransactionHandle(grant);
        auto purchase = behaviour->AsyncPurchase("coins_small");
        ASSERT_TRUE(Settle(purchase));
        EXPECT_FALSE(purchase.Result().IsSuccess());
        EXPECT_EQ(purchase.Result().Error(), c.error);
        EXPECT_FALSE(behaviour->IsProcessPurchase());
        // Confirming here would lose the paid goods, since the store delivers again only what is
        // still pending.
        EXPECT_EQ(store->Pending().size(), 1u) << "not confirmed";
        EXPECT_EQ(grant->granted, 0);

        // The next start: a new back-end, the same store.
        Connected();
        // The handle joins after the connection is made and still has to receive the redelivered
        // purchase.
        behaviour->AddTransactionHandle(grant);
        // The yes step takes two frames; the others leave time for the delivery and the
        // confirmation.
        Frames(5);
        EXPECT_EQ(grant->granted, 1);
        EXPECT_TRUE(store->Pending().empty());
        EXPECT_TRUE(log.Has(Engine::LogLevel::Info,
                            "[StoreBillingBehaviour] Purchase coins_small completed with no purchase call waiting"));
        EXPECT_FALSE(behaviour->IsProcessPurchase());
        auto next = behaviour->AsyncPurchase("premium_account");
        ASSERT_TRUE(Settle(next));
        EXPECT_TRUE(next.Result().IsSuccess()) << next.Result().Error();
        // The last step repeats, so premium_account is granted as well: one grant from the
        // redelivery and one from this purchase.
        EXPECT_EQ(grant->granted, 2);
        // The attempt that failed was not counted, which leaves the redelivery and the second
        // product.
        EXPECT_EQ(store->GetCounts().confirmed, 2);
        behaviour.reset();
    }
}

TEST_F(StoreBilling, AResultOfAnotherProductDoesNotEndTheWaitingCall) {
    // A purchase left from an earlier run comes again while this run's purchase waits.
    store->SetDefaultPurchase({Answer::Never});
    Connected();
    auto waiting = behaviour->AsyncPurchase("premium_account");
    Frame();
    // The script gives no answer, so the test calls the store's failure callback itself, first
    // with a product nobody is waiting for.
    behaviour->OnPurchaseFailed(ProductOf("coins_small"), Platform::Store::PurchaseFailure::UserCancelled);
    Frames(3);
    EXPECT_FALSE(waiting.IsDone());
    EXPECT_TRUE(behaviour->IsProcessPurchase());
    // The same failure now ends the call, so the product id alone decides which result belongs to
    // it.
    behaviour->OnPurchaseFailed(ProductOf("premium_account"), Platform::Store::PurchaseFailure::UserCancelled);
    ASSERT_TRUE(Settle(waiting));
    EXPECT_EQ(waiting.Result().Error(), "UserCancelled");
}

TEST_F(StoreBilling, AHandlerOfTheSuccessEventMayCallBackIntoTheBackEnd) {
    Connected();
    std::vector<std::string> seen;
    // The event comes while the first purchase is being finished. The refused call inside raises
    // no success event, so this handler does not run again from within itself.
    behaviour->OnSuccessPurchase().Add([&](const std::string& id) {
        seen.push_back(id + (behaviour->HasProduct(id) ? " known" : " unknown"));
        // The result is held until the waiting call takes it: a purchase now is refused, not stuck.
        auto again = behaviour->AsyncPurchase("premium_account");
        // Result() is asked only of a finished task, so a purchase that got stuck would show up as
        // "waiting" in the list.
        seen.push_back(again.IsDone() ? again.Result().Error() : "waiting");
    });
    auto purchase = behaviour->AsyncPurchase("coins_small");
    ASSERT_TRUE(Settle(purchase));
    EXPECT_TRUE(purchase.Result().IsSuccess());
    EXPECT_EQ(seen, (std::vector<std::string>{"coins_small known", "Already in process"}));
}

// AnalyticsId returns the order id found in the receipt, or the transaction id passed as its
// second argument when it finds none that fits.
TEST(AndroidMarketClientHandlerReceipts, TheOrderIdIsReadOnlyWhereTheReceiptHoldsIt) {
    const std::string order = "GPA.3300-1234-5678-90123";
    // The limits in the rows below are counted from this length, so a changed sample id would
    // quietly move them.
    ASSERT_EQ(order.size(), 24u);
    struct Case {
        std::string receipt;
        std::string analyticsId;
    };
    // An id is accepted when "GPA." stands after the first character and at least 24 characters
    // remain from there on. Only the first occurrence is tried: in the row starting with "gpa."
    // that is "GPA.1", five characters, so the fallback is used. In the last row the receipt is
    // 65536 + 24 characters long, so even the complete id at its end is not looked for.
    const Case cases[] = {
        {"", "txn"},
        {"   ", "txn"},
        {order + " and more", "txn"},  // "GPA." at the first character
        {"{\"orderId\":\"none\"}", "txn"},
        {"{\"orderId\":\"" + order + "\"}", order},
        {"x" + order, order},                // exactly 24 characters left
        {"x" + order.substr(0, 23), "txn"},  // 23 characters after it
        {"xGPA.", "txn"},
        {"gpa." + order.substr(4) + "xGPA.1", "txn"},  // case-sensitive; the first occurrence is short
        {std::string(64 * 1024, 'x') + order, "txn"},  // above 64 KiB: not searched
    };
    for (const Case& c : cases) {
        // Cut to 60 characters, because the longest receipt would flood the output of a failing
        // test.
        SCOPED_TRACE(c.receipt.substr(0, 60));
        EXPECT_EQ(AndroidMarketClientHandler::AnalyticsId(c.receipt, "txn"), c.analyticsId);
    }
}

}  // namespace
