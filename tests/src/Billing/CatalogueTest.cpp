// The catalogue built from the configured products, the in-process flag, the dummy back-end and the
// small records of the purchase layer.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Services/ConcreteServices/Billing/Command.h"
#include "Services/ConcreteServices/Billing/DummyBillingBehaviour.h"
#include "Services/ConcreteServices/Billing/HandleResult.h"
#include "Services/ConcreteServices/Billing/Obsolete/BillingSettings.h"
#include "support/EngineFixture.h"

using namespace Services::ConcreteServices::Billing;

namespace {

// The dummy needs no store, so the entries seen in these tests come from Inject alone.
class Catalogue : public Testing::EngineFixture {
protected:
    // The dummy exposes the base's protected flag setter for the flag case.
    struct Behaviour : DummyBillingBehaviour {
        using DummyBillingBehaviour::SetIsProcessPurchase;
    };
    std::shared_ptr<Behaviour> behaviour = std::make_shared<Behaviour>();
};

// Injects five descriptions for four ids, then checks the events, the stored entries, the lookups
// and that a returned entry is detached from the catalogue.
TEST_F(Catalogue, EntriesFromTheConfiguredProducts) {
    struct Case {
        InAppEntityDescription description;
        const char* storeId;
        const char* priceText;
    };
    // The store id is taken from the first key that equals the market exactly: c passes over
    // "googleplay" and takes first.c, not second.c. Without a match, as in b and d, the product's
    // own id serves. The price text is the shortest form of the number followed directly by the
    // currency, so 1.0f with "USD" gives "1USD".
    const Case cases[] = {
        {{"a", {{"GooglePlay", "store.a"}}, InAppType::Consumable, 1.0f, "USD"}, "store.a", "1USD"},
        {{"b", {{"Other", "other.b"}}, InAppType::NonConsumable, 0.5f, "USD"}, "b", "0.5USD"},
        {{"c",
          {{"googleplay", "lower.c"}, {"GooglePlay", "first.c"}, {"GooglePlay", "second.c"}},
          InAppType::Consumable,
          0.99f,
          "$"},
         "first.c",
         "0.99$"},
        {{"d", {}, InAppType::Consumable, 4.99f, ""}, "d", "4.99"},
    };
    std::vector<InAppEntityDescription> descriptions;
    for (const Case& c : cases) descriptions.push_back(c.description);
    // A later description of an id wins.
    descriptions.push_back({"a", {{"GooglePlay", "store.a2"}}, InAppType::NonConsumable, 2.5f, "$"});
    std::vector<std::string> updates;
    // Subscribed before Inject, since the events are raised while it runs and a later subscriber
    // would miss them.
    behaviour->OnUpdateEntity().Add([&](InAppEntity e) { updates.push_back(e.id + " " + e.priceString); });
    behaviour->Inject("GooglePlay", descriptions);

    EXPECT_EQ(behaviour->Market(), "GooglePlay");
    // The repeated id raises an update of its own, so a shows up twice, in the order of the
    // descriptions.
    EXPECT_EQ(updates, (std::vector<std::string>{"a 1USD", "b 0.5USD", "c 0.99$", "d 4.99", "a 2.5$"}));
    for (const Case& c : cases) {
        // The row for a was overwritten by the later description and is checked on its own below.
        if (c.description.InAppId == "a") continue;
        SCOPED_TRACE(c.description.InAppId);
        const InAppEntity e = behaviour->GetInAppEntity(c.description.InAppId);
        EXPECT_EQ(e.storeSpecifiedId, c.storeId);
        EXPECT_EQ(e.priceString, c.priceText);
        EXPECT_EQ(e.currency, c.description.PresetedCurrency);
        EXPECT_EQ(e.inAppType, c.description.Type);
        // A configured product is not available until a store says so, and the localized texts
        // stay empty.
        EXPECT_FALSE(e.isAvailable);
        EXPECT_TRUE(e.localizedTitle.empty() && e.localizedDescription.empty());
    }
    const InAppEntity a = behaviour->GetInAppEntity("a");
    EXPECT_EQ(a.storeSpecifiedId, "store.a2");
    EXPECT_EQ(a.inAppType, InAppType::NonConsumable);
    // The preset 2.5f has to equal 25 with one decimal place, with no float error left in it.
    EXPECT_EQ(a.price, Engine::Decimal(25, 1));
    EXPECT_EQ(behaviour->GetInAppEntities().size(), 4u);

    InAppEntity found;
    EXPECT_TRUE(behaviour->TryGetEntity("b", found));
    EXPECT_EQ(found.id, "b");
    // A miss also resets the output: found still holds b from the call above and has to come back
    // empty.
    EXPECT_FALSE(behaviour->TryGetEntity("x", found));
    EXPECT_TRUE(found.id.empty());
    EXPECT_TRUE(behaviour->IsExist("c"));
    EXPECT_FALSE(behaviour->IsExist("x"));
    // Caught by hand because the message is checked as well as the type.
    try {
        behaviour->GetInAppEntity("x");
        ADD_FAILURE() << "no error for a missing id";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Product with id \"x\" not found");
    }
    // An entry is a copy.
    InAppEntity copy = behaviour->GetInAppEntity("b");
    copy.priceString = "changed";
    EXPECT_EQ(behaviour->GetInAppEntity("b").priceString, "0.5USD");
}

TEST_F(Catalogue, TheInProcessFlagRaisesOnlyOnAChange) {
    std::vector<bool> raised;
    behaviour->OnChangeProcessPurchase().Add([&](bool v) { raised.push_back(v); });
    // The flag starts false, so the first false is silent. The first true and the false after the
    // second true each change it, which makes two events from five calls.
    for (bool v : {false, true, true, false, false}) behaviour->SetIsProcessPurchase(v);
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

TEST_F(Catalogue, TheDummyKnowsEveryIdAndFailsEveryPurchase) {
    behaviour->Inject("GooglePlay", {{"coins_small", {}, InAppType::Consumable, 0.99f, "$"}});
    int raised = 0;
    // Still zero at the end of the test: the dummy reports a failed purchase in the returned
    // result and not through this event.
    behaviour->OnFailPurchase().Add([&](const std::string&, const std::string&) { ++raised; });
    // HasProduct says yes without asking the catalogue, yet a purchase of the same x fails below
    // because AsyncPurchase does look the entry up.
    EXPECT_TRUE(behaviour->HasProduct("x"));
    EXPECT_TRUE(behaviour->Initialize().Result());
    EXPECT_TRUE(behaviour->Connect().IsDone());
    EXPECT_FALSE(behaviour->IsConnected());

    const auto result = behaviour->AsyncPurchase("coins_small").Result();
    EXPECT_FALSE(result.IsSuccess());
    // The error text is empty even though the purchase failed, so callers have to test IsSuccess
    // and not the text.
    EXPECT_EQ(result.Error(), "");
    EXPECT_EQ(result.Data().InAppData.InAppEntity.priceString, "0.99$");
    EXPECT_TRUE(result.Data().Reciept.empty() && result.Data().TransactionId.empty());
    EXPECT_FALSE(result.Data().Payload.has_value());

    const auto withPayload = behaviour->AsyncPurchase("coins_small", std::string("p")).Result();
    EXPECT_FALSE(withPayload.IsSuccess());
    // The overload with a payload hands it back as SecondaryData, on a failed purchase too.
    EXPECT_EQ(withPayload.SecondaryData(), std::optional<std::string>("p"));

    try {
        // The call and Result() both stand inside the try, so the check holds whichever of them
        // throws.
        behaviour->AsyncPurchase("x").Result();
        ADD_FAILURE() << "bought an unknown product";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Product with id \"x\" not found");
    }
    EXPECT_TRUE(behaviour->CompletePurchase({}).Result());
    EXPECT_EQ(raised, 0);
}

TEST(BillingRecords, DefaultsAndSmallTypes) {
    InAppEntity entity;
    entity.id = "id1";
    // Receipt, transaction id and analytics id are neighbouring strings, and a swapped order would
    // still compile; the distinct values make the checks below catch it.
    const PurchaseData data(InAppData(entity), "receipt", "txn", "analytics", std::string("payload"));
    EXPECT_EQ(data.ProductId(), "id1");
    EXPECT_EQ(data.Reciept, "receipt");
    EXPECT_EQ(data.TransactionId, "txn");
    EXPECT_EQ(data.AnalyticsTransactionID, "analytics");
    EXPECT_EQ(data.Payload, std::optional<std::string>("payload"));

    EXPECT_EQ(static_cast<int>(Result::Failed), 2);
    EXPECT_EQ(Engine::TypeRegistry::EnumName(InAppType::NonConsumable), "NonConsumable");
    // IsSuccess holds a Result and not a bool, so it has to be compared with Result::Success.
    HandleResult handled{Result::Success, std::make_shared<EmptyCommand>()};
    handled.Command->Revert();  // does nothing
    EXPECT_EQ(handled.IsSuccess, Result::Success);

    Obsolete::BillingSettings old;
    old.AddProduct();
    EXPECT_TRUE(old.products.empty());
    Obsolete::BillingSettings::Product product;
    EXPECT_EQ(product.ProductId(), "default.product.id");
    EXPECT_TRUE(product.isActive);
    EXPECT_TRUE(old.applicationId.empty());
}

}  // namespace
