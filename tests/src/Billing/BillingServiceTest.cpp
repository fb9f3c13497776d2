// The purchase service over the store back-end: its start-up, the two purchase events and the
// forwarding to the back-end.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BillingTestSupport.h"
#include "Services/ConcreteServices/Billing/BillingService.h"
#include "Services/ConcreteServices/Billing/BillingSettings.h"
#include "Services/ConcreteServices/Billing/DummyBillingBehaviour.h"
#include "Services/ConcreteServices/Billing/PurchasePaymentEvent.h"
#include "Services/ConcreteServices/Billing/SuccessPaymentEvent.h"
#include "Services/Core/ServicesManager.h"
#include "engine/text/Invariant.h"
#include "src/Services/ServicesTestSupport.h"

using namespace BillingTests;
using namespace Services::ConcreteServices::Billing;
using Answer = Platform::Store::ScriptedStore::PurchaseScript::Answer;

namespace {

struct NoControllers : Services::Core::AbstractServiceControllersSettings {
    std::vector<const Engine::TypeInfo*> ServiceControllerTypes() const override { return {}; }
};

// The events of the bus, as text in arrival order.
struct PaymentRecorder {
    std::vector<std::string> events;
    void OnSuccess(SuccessPaymentEvent& e) {
        events.push_back("success " + e.PaymentId().substr(0, 4) + " " +
                         Engine::Invariant::FormatFloat(e.InAppPrice()) + " " + e.InAppName() + " " +
                         e.InAppCurrencyISOCode());
    }
    void OnPayment(PurchasePaymentEvent& e) {
        events.push_back("payment [" + e.BundleID + "] " + e.Callback + " " + e.CurrencyType + " " +
                         Engine::Invariant::FormatFloat(e.CurrencyValue));
    }
};

// A back-end whose Initialize answers false and which counts its connections.
struct RefusingBehaviour : DummyBillingBehaviour {
    int connects = 0;
    Engine::Task<bool> Initialize() override { return Engine::FromResult(false); }
    Engine::Task<void> Connect() override {
        ++connects;
        return Engine::CompletedTask();
    }
};

class BillingServiceTest : public StoreFixture {
protected:
    BillingServiceTest() {
        auto configuration = std::make_shared<InAppConfiguration>();
        configuration->SetDescription(Catalogue());
        auto settings = std::make_shared<BillingSettings>();
        settings->_inAppConfiguration = configuration;
        // Listed but disabled: the tests make and inject the service themselves.
        harness.settings.Add(Services::Core::ServiceSettings("Services.ConcreteServices.Billing.BillingService", false))
            .AddSetting(settings);
        harness.collection->SettingsList().push_back(std::make_shared<NoControllers>());
        manager = std::make_unique<Services::Core::ServicesManager>(
            *harness.bus, harness.collection.get(), harness.controllers,
            std::make_shared<ServicesTests::MemorySerializer>());
        harness.bus->SubscribeTo(recorder, &PaymentRecorder::OnSuccess);
        harness.bus->SubscribeTo(recorder, &PaymentRecorder::OnPayment);
    }
    ~BillingServiceTest() override {
        service.reset();
        manager.reset();
    }
    void Started(bool connect = true) {
        service = std::make_shared<BillingService>();
        service->Inject(*manager, *harness.bus);
        ASSERT_TRUE(service->Initialize().Result());
        EXPECT_EQ(service->State(), Services::Core::ServiceState::Success);
        EXPECT_FALSE(service->IsConnected()) << "the store answers on a later frame";
        if (connect) {
            Frame();
            ASSERT_TRUE(service->IsConnected());
        }
    }

    ServicesTests::ServicesHarness harness;
    std::unique_ptr<Services::Core::ServicesManager> manager;
    std::shared_ptr<PaymentRecorder> recorder = std::make_shared<PaymentRecorder>();
    std::shared_ptr<BillingService> service;
};

TEST_F(BillingServiceTest, StartUpCreatesTheStoreBackEndAndConnectsItLater) {
    Started(false);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "[BillingService] Created StoreBillingBehaviour"));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "[BillingService] behavior connected"));
    EXPECT_EQ(service->Behaviour().Market(), "GooglePlay");
    EXPECT_FALSE(service->IsNecessary());
    // Before the store reported: the configured entry.
    EXPECT_EQ(service->GetInAppEntity("premium_account").priceString, "4.99$");
    EXPECT_FALSE(service->HasProduct("premium_account"));
    Frame();
    EXPECT_TRUE(service->IsConnected());
    EXPECT_EQ(service->GetInAppEntity("premium_account").priceString, "$4.99");
    EXPECT_TRUE(service->HasProduct("premium_account"));
    EXPECT_EQ(store->GetCounts().initializations, 1);
    service->Connect();  // the developer panel's button: the store initializes again
    EXPECT_EQ(store->GetCounts().initializations, 2);
    EXPECT_EQ(service->ConnectRequests(), 1);
}

TEST_F(BillingServiceTest, ABackEndThatFailsToInitializeLeavesTheStateAndIsNotConnected) {
    auto refusing = std::make_shared<RefusingBehaviour>();
    service = std::make_shared<BillingService>();
    service->SetBehaviourFactory([refusing] { return refusing; });
    service->Inject(*manager, *harness.bus);
    EXPECT_TRUE(log.Has("[BillingService] Created "));
    EXPECT_FALSE(service->Initialize().Result());
    EXPECT_EQ(service->State(), Services::Core::ServiceState::NotInitialized);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "[BillingService] behavior initialization failure"));
    EXPECT_EQ(refusing->connects, 0);
}

TEST_F(BillingServiceTest, EachAnsweredPurchasePushesItsEvents) {
    struct Case {
        const char* name;
        Platform::Store::ScriptedStore::PurchaseScript script;
        const char* product;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"success",
         {Answer::Deliver, 1},
         "premium_account",
         {"success GPA. 4.99 premium_account USD", "payment [premium_account] Complete Real 4.99"}},
        {"cancelled",
         {Answer::Fail, 1, Platform::Store::PurchaseFailure::UserCancelled},
         "coins_small",
         {"payment [coins_small] UserCancelled Real 0.99"}},
    };
    Started();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->events.clear();
        store->SetDefaultPurchase(c.script);
        std::optional<PurchaseData> handed;
        service->Purchase(c.product, [&](const PurchaseData& d) { handed = d; });
        Frames(5);
        EXPECT_EQ(recorder->events, c.events);
        ASSERT_TRUE(handed.has_value()) << "the handler is called also for a failure";
        EXPECT_EQ(handed->ProductId(), c.product);
        EXPECT_TRUE(log.Has(Engine::LogLevel::Info, std::string("[BillingService] Purchase ") + c.product));
    }
    // Without a handler, and before the store is connected: the events still come.
    recorder->events.clear();
    Started(false);
    service->Purchase("coins_small");
    Frames(2);
    EXPECT_EQ(recorder->events, std::vector<std::string>{"payment [coins_small] Not Initialized Real 0.99"});
}

TEST_F(BillingServiceTest, ThePriceOfThePaymentIsTheCatalogueAtAnswerTime) {
    // The store's price differs from the preset: CurrencyValue reads the catalogue when the purchase
    // answers, InAppPrice the purchase's own data.
    auto offers = Offers();
    offers[1].price = Engine::Decimal(599, 2);
    store->SetOffers(offers);
    Started();
    store->SetDefaultPurchase({Answer::Deliver, 0});
    service->Purchase("premium_account");
    Frames(3);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"success GPA. 5.99 premium_account USD",
                                                          "payment [premium_account] Complete Real 5.99"}));
}

TEST_F(BillingServiceTest, ThePayloadFormNamesTheEventsAfterThePayload) {
    struct Case {
        std::optional<std::string> payload;
        const char* logged;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {std::nullopt,
         "[BillingService] Purchase coins_small",
         {"success GPA. 0.99 coins_small USD", "payment [] Complete Real 0.99"}},
        {std::string(""),
         "[BillingService] Purchase coins_small payload ",
         {"success GPA. 0.99 coins_small USD", "payment [] Complete Real 0.99"}},
        {std::string("  "),
         "[BillingService] Purchase coins_small payload   ",
         {"success GPA. 0.99 coins_small USD", "payment [  ] Complete Real 0.99"}},
        {std::string("chest-7"),
         "[BillingService] Purchase coins_small payload chest-7",
         {"success GPA. 0.99 chest-7 USD", "payment [chest-7] Complete Real 0.99"}},
    };
    Started();
    store->SetDefaultPurchase({Answer::Deliver, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        recorder->events.clear();
        log.Clear();
        auto purchase = service->AsyncPurchase("coins_small", c.payload);
        ASSERT_TRUE(Settle(purchase));
        EXPECT_TRUE(purchase.Result().IsSuccess());
        EXPECT_EQ(purchase.Result().SecondaryData(), c.payload);
        EXPECT_EQ(recorder->events, c.events);
        bool exact = false;
        for (const auto& m : log.Messages()) exact |= m.text == c.logged;
        EXPECT_TRUE(exact) << log.Dump();
    }
}

TEST_F(BillingServiceTest, AnUnknownProductEndsThePurchaseWithTheLookUpErrorAndNoEvent) {
    Started();
    auto purchase = service->AsyncPurchase("nope");
    ASSERT_TRUE(purchase.IsDone());
    EXPECT_THROW(purchase.Result(), std::out_of_range);
    EXPECT_TRUE(recorder->events.empty());
}

}  // namespace
