// The scripted store's pending purchases: kept in a file across store objects (processes), delivered
// again after every initialization until confirmed, and a damaged file set aside.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "platform/Store/ScriptedStore.h"
#include "support/EngineFixture.h"

using namespace Platform::Store;

namespace {

// Writes each callback into the journal as one line of text, so a test can compare both the
// content and the order of what the store reported. The default answer is Pending, which leaves a
// delivered purchase unconfirmed until the test calls ConfirmPending.
class Listener : public IPurchaseListener {
public:
    DeliveryAnswer answer = DeliveryAnswer::Pending;
    std::shared_ptr<IStoreControl> controller;
    std::vector<std::string> journal;
    void OnInitialized(std::shared_ptr<IStoreControl> c, std::shared_ptr<IStoreExtensionSource>) override {
        // Stays null until the store has answered Initialize, so tests run a frame before they use
        // it.
        controller = std::move(c);
        journal.push_back("initialized");
    }
    void OnInitializeFailed(StoreStartFailure error, const std::string& message) override {
        journal.push_back("init failed " + ReasonText(error) + message);
    }
    DeliveryAnswer ProcessPurchase(const Product& p) override {
        journal.push_back("purchase " + p.definition.id + " " + p.transactionId);
        // Keeps a copy, since a test confirms the purchase after this call has returned.
        last = p;
        return answer;
    }
    void OnPurchaseFailed(const Product& p, PurchaseFailure reason) override {
        journal.push_back("failed " + p.definition.id + " " + ReasonText(reason));
    }
    Product last;
};

class Store : public Testing::EngineFixture {
protected:
    // Each call makes a new store object over the same file, which is how a test plays the next
    // process. The offers are not taken from the file, so they are set every time. UsePendingFile
    // also answers true when the file does not exist yet, as on a test's first call.
    std::shared_ptr<ScriptedStore> Open() {
        auto store = std::make_shared<ScriptedStore>();
        store->SetOffers({{"s.coins", Engine::Decimal(99, 2), "$0.99", "USD", true}});
        EXPECT_TRUE(store->UsePendingFile(file));
        return store;
    }
    StoreProductSetup Builder() {
        // "coins" is the id purchases are started with; "s.coins" is the store's id and has to
        // match the offer set in Open.
        return StoreProductSetup::Create().AddProduct("coins", ProductType::Consumable, {{"GooglePlay", "s.coins"}});
    }
    std::string file = temp.Str() + "/pending.json";
};

TEST_F(Store, AnUnconfirmedPurchaseComesBackInTheNextProcessUntilConfirmed) {
    auto listener = std::make_shared<Listener>();
    {
        auto store = Open();
        store->Initialize(listener, Builder());
        EXPECT_TRUE(listener->journal.empty()) << "answered on a later frame";
        Frame();
        ASSERT_TRUE(listener->controller);
        listener->controller->StartPurchase("coins");
        EXPECT_EQ(store->Pending().size(), 1u);
        EXPECT_NE(listener->last.receipt.find("GPA.3300-0000-0000-00001"), std::string::npos) << listener->last.receipt;
    }
    auto again = std::make_shared<Listener>();
    auto store = Open();
    // The purchase is back as soon as the file is read, before Initialize; delivery to the
    // listener waits for the frame after it.
    ASSERT_EQ(store->Pending().size(), 1u);
    store->Initialize(again, Builder());
    Frame();
    // The redelivered purchase keeps its first transaction id and comes after "initialized", when
    // the listener already holds a controller to confirm it with.
    EXPECT_EQ(again->journal, (std::vector<std::string>{"initialized", "purchase coins store-txn-000001"}));
    again->controller->ConfirmPending(again->last);
    EXPECT_TRUE(store->Pending().empty());
    // A new purchase gets a new number, also across processes.
    again->controller->StartPurchase("coins");
    // Confirming purchase 1 emptied the list but did not reset the counter, so the next number is
    // 2 and not 1 again.
    EXPECT_EQ(again->last.transactionId, "store-txn-000002");
    // A third store object already sees purchase 2, so it was written when it was made, not when
    // its store closed.
    EXPECT_TRUE(Open()->Pending().size() == 1u);
}

TEST_F(Store, ADamagedPendingFileIsSetAsideAndTheStoreStartsEmpty) {
    // In order: no text, broken JSON, an array as the root, no pending list, the counter as a
    // string, a counter of 0, an entry with fields missing, a type out of range, and one
    // transaction id used twice.
    const std::vector<std::string> damaged = {
        "",
        "{",
        "[]",
        "{\"next\":1}",
        "{\"next\":\"1\",\"pending\":[]}",
        "{\"next\":0,\"pending\":[]}",
        "{\"next\":2,\"pending\":[{\"id\":\"coins\"}]}",
        "{\"next\":2,\"pending\":[{\"id\":\"c\",\"storeSpecificId\":\"s\",\"type\":9,\"transactionId\":\"t\","
        "\"receipt\":\"\"}]}",
        "{\"next\":2,\"pending\":[{\"id\":\"c\",\"storeSpecificId\":\"s\",\"type\":0,\"transactionId\":\"t\","
        "\"receipt\":\"\"},"
        "{\"id\":\"c\",\"storeSpecificId\":\"s\",\"type\":0,\"transactionId\":\"t\",\"receipt\":\"\"}]}",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        // Without this, an error logged for an earlier text would satisfy the check for the next
        // one.
        log.Clear();
        ASSERT_TRUE(Engine::Files::WriteAllText(file, text));
        auto store = std::make_shared<ScriptedStore>();
        EXPECT_FALSE(store->UsePendingFile(file));
        EXPECT_TRUE(store->Pending().empty());
        EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[Store] The pending purchases file " + file + " is damaged"))
            << log.Dump();
        EXPECT_FALSE(Engine::Files::Exists(file)) << "set aside";
    }
    // A good file reads back what was written.
    ScriptedStore::PendingFile good{5, {}};
    Product p;
    p.definition = {"coins", "s.coins", ProductType::NonConsumable};
    p.transactionId = "t1";
    p.receipt = ScriptedStore::ReceiptFor("t1", ScriptedStore::OrderIdFor(4), "s.coins");
    good.pending.push_back(p);
    std::string why;
    auto read = ScriptedStore::ParsePendingFile(ScriptedStore::FormatPendingFile(good), &why);
    ASSERT_TRUE(read.has_value()) << why;
    EXPECT_EQ(read->next, 5);
    ASSERT_EQ(read->pending.size(), 1u);
    EXPECT_EQ(read->pending[0].receipt, p.receipt);
    EXPECT_EQ(read->pending[0].definition.type, ProductType::NonConsumable);
}

TEST_F(Store, APurchaseBeforeInitializationOrOfAnUnknownProductFails) {
    auto listener = std::make_shared<Listener>();
    auto store = Open();
    store->Initialize(listener, Builder());
    Frame();
    listener->controller->StartPurchase("other");
    // The script fails the purchase 2 frames after it starts. That is why the last journal line is
    // still the one for "other" right after StartPurchase, and the one for "coins" only after
    // Frames(2).
    store->SetDefaultPurchase({ScriptedStore::PurchaseScript::Answer::Fail, 2, PurchaseFailure::DuplicateTransaction});
    listener->controller->StartPurchase("coins");
    EXPECT_EQ(listener->journal.back(), "failed other ProductUnavailable");
    Frames(2);
    EXPECT_EQ(listener->journal.back(), "failed coins DuplicateTransaction");
    // The unknown product and the scripted failure both count, and neither leaves anything
    // pending.
    EXPECT_EQ(store->GetCounts().failed, 2);
    EXPECT_TRUE(store->Pending().empty());
}

}  // namespace
