// The handler chain as the services framework builds it: handler types bind in the order of the
// service-controllers settings, each is awaited before the next, and the purchase completes after
// the last.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BillingTestSupport.h"
#include "Services/ConcreteServices/Billing/BillingService.h"
#include "Services/ConcreteServices/Billing/BillingSettings.h"
#include "Services/ConcreteServices/Billing/TransactionHandleController.h"
#include "Services/Core/ServicesManager.h"
#include "src/Services/ServicesTestSupport.h"

using namespace BillingTests;
using namespace Services::ConcreteServices::Billing;

namespace ChainTests {

// Two handler types write to one shared journal, so the order of its entries shows how the billing
// service runs its chain. The fixture builds a services manager from a list of handler types and
// lets frames pass until the service is connected; the tests then buy a product and compare the
// journal with the expected order. The framework creates the handlers from their registered types,
// so a test holds no pointer to them and reads the global journal instead.
inline std::vector<std::string> journal;
// Must stay above zero: the wait between start and answer is the gap in which a chain that did not
// await would let the next handler write.
inline int slowFrames = 3;

// Takes `slowFrames` frames to answer.
class SlowGrant : public TransactionHandleController<> {
public:
    // The start is logged before the coroutine is entered, so it marks the moment the chain calls
    // the handler.
    Engine::Task<bool> HandleTransaction(PurchaseData data, std::string market) override {
        journal.push_back("slow starts " + data.ProductId() + " " + market);
        return Answer(data.ProductId());
    }
    // A static coroutine that takes the product by value: its frame owns the text across the waits
    // and does not depend on the handler or the purchase data.
    static Engine::Task<bool> Answer(std::string product) {
        for (int i = 0; i < slowFrames; ++i) co_await Engine::NextFrame{};
        journal.push_back("slow answers " + product);
        co_return true;
    }
};

// Answers with a task that is already complete. Between two slow handlers its entry would come too
// early if the chain did not wait.
class QuickLog : public TransactionHandleController<> {
public:
    Engine::Task<bool> HandleTransaction(PurchaseData data, std::string /*market*/) override {
        journal.push_back("quick " + data.ProductId());
        return Engine::FromResult(true);
    }
};

}  // namespace ChainTests

// The registration lets the test find the type through the registry and declares the interfaces
// under which it serves as a controller of the billing service.
ENGINE_TYPE_AS(ChainTests_SlowGrant, ChainTests::SlowGrant, "ChainTests.SlowGrant")
    .Implements<Architecture::Core::Controller::IController>()
    .Implements<Services::Core::IServiceController<IBillingService>>();
ENGINE_TYPE_AS(ChainTests_QuickLog, ChainTests::QuickLog, "ChainTests.QuickLog")
    .Implements<Architecture::Core::Controller::IController>()
    .Implements<Services::Core::IServiceController<IBillingService>>();

namespace {

// Hands over the types exactly as listed, with their order and duplicates kept.
struct Listed : Services::Core::AbstractServiceControllersSettings {
    std::vector<const Engine::TypeInfo*> types;
    std::vector<const Engine::TypeInfo*> ServiceControllerTypes() const override { return types; }
};

class TransactionChain : public StoreFixture {
protected:
    // The journal outlives each test, so entries of an earlier one are dropped here.
    TransactionChain() { ChainTests::journal.clear(); }
    // Ends the manager while the harness it was built on, with its bus and controllers, still
    // exists.
    ~TransactionChain() override { manager.reset(); }

    // The services built with the billing service and the listed handler types.
    void Build(std::vector<const Engine::TypeInfo*> handlers) {
        auto configuration = std::make_shared<InAppConfiguration>();
        configuration->SetDescription(Catalogue());
        auto settings = std::make_shared<BillingSettings>();
        settings->_inAppConfiguration = configuration;
        harness.settings.Add(Services::Core::ServiceSettings("Services.ConcreteServices.Billing.BillingService", true))
            .AddSetting(settings);
        auto listed = std::make_shared<Listed>();
        listed->types = std::move(handlers);
        harness.collection->SettingsList().push_back(listed);
        // Built last, after the billing settings and the handler list are in the collection it
        // receives.
        manager = std::make_unique<Services::Core::ServicesManager>(
            *harness.bus, harness.collection.get(), harness.controllers,
            std::make_shared<ServicesTests::MemorySerializer>());
        Frames(3);
        service = manager->GetService<BillingService>();
        ASSERT_TRUE(service && service->IsConnected()) << log.Dump();
    }

    ServicesTests::ServicesHarness harness;
    std::unique_ptr<Services::Core::ServicesManager> manager;
    std::shared_ptr<BillingService> service;
};

TEST_F(TransactionChain, HandlersRunInSettingsOrderEachAfterThePreviousAnswered) {
    auto* slow = Engine::TypeRegistry::Find<ChainTests::SlowGrant>();
    auto* quick = Engine::TypeRegistry::Find<ChainTests::QuickLog>();
    // The quick handler sits between two slow ones, so both the order and the waiting show in the
    // journal.
    Build({slow, quick, slow});
    EXPECT_EQ(service->Behaviour().TransactionHandleCount(), 3u) << "a type listed twice gives two handlers";

    auto purchase = service->AsyncPurchase("coins_small");  // delivered inside the call
    EXPECT_TRUE(ChainTests::journal.empty()) << "the chain starts a frame after the delivery";
    ASSERT_TRUE(Settle(purchase));
    EXPECT_TRUE(purchase.Result().IsSuccess());
    // Each slow handler gives two entries and the quick one gives one, so 2 + 1 + 2 = 5. A second
    // start before the first answer would break the sequence.
    EXPECT_EQ(
        ChainTests::journal,
        (std::vector<std::string>{"slow starts coins_small GooglePlay", "slow answers coins_small", "quick coins_small",
                                  "slow starts coins_small GooglePlay", "slow answers coins_small"}));
    // Three handlers answered, yet the store sees one confirmation for the one purchase.
    EXPECT_EQ(store->GetCounts().confirmed, 1);
}

TEST_F(TransactionChain, AHandlerBoundWithoutAServiceStaysOutOfTheChain) {
    Build({});
    auto stray = std::make_shared<ChainTests::QuickLog>();
    // Injected by hand with a null service: the handler logs the error and does not join the
    // chain, so the count below stays 0.
    stray->Inject(std::shared_ptr<IBillingService>());
    EXPECT_TRUE(
        log.Has(Engine::LogLevel::Error, "Service Not Found: Services.ConcreteServices.Billing.IBillingService"));
    EXPECT_EQ(service->Behaviour().TransactionHandleCount(), 0u);
    auto purchase = service->AsyncPurchase("coins_small");
    ASSERT_TRUE(Settle(purchase));
    // An empty chain does not block a purchase; it still completes with success.
    EXPECT_TRUE(purchase.Result().IsSuccess());
    EXPECT_TRUE(ChainTests::journal.empty());
}

}  // namespace
