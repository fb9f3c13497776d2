// Store prices written into the reward records over the purchase service and a scripted store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Import/Rewards/PriceController.h"
#include "RewardsFixture.h"
#include "Services/ConcreteServices/Billing/BillingService.h"
#include "Services/ConcreteServices/Billing/BillingSettings.h"
#include "Services/Core/ServicesManager.h"
#include "src/Billing/BillingTestSupport.h"
#include "src/Services/ServicesTestSupport.h"

using namespace RewardsTests;
using namespace Services::ConcreteServices::Billing;

namespace {

// Runs the price controller against a real billing service whose store is scripted, and reads the
// prices from the model's reward records. The store connects one frame after the service is
// initialized, so a test chooses by the moment it creates the controller whether the prices come
// straight from the store or first from the presets. The settings type here supplies an empty list
// of service controllers, so the services manager gets none from it.
struct NoControllers : Services::Core::AbstractServiceControllersSettings {
    std::vector<const Engine::TypeInfo*> ServiceControllerTypes() const override { return {}; }
};

class RewardPrices : public BillingTests::StoreFixture {
protected:
    RewardPrices() {
        // Decimal(549, 2) is 5.49. The first offer differs from its preset of 4.99 below and the
        // second equals its preset, so only the first can cause a price change.
        store->SetOffers({{"store.bundle1", Engine::Decimal(549, 2), "$5.49", "USD", true},
                          {"store.bundle2", Engine::Decimal(199, 2), "$1.99", "USD", true}});
        auto configuration = std::make_shared<InAppConfiguration>();
        configuration->SetDescription(
            {{"bundle1", {{"GooglePlay", "store.bundle1"}}, InAppType::Consumable, 4.99f, "$"},
             {"bundle2", {{"GooglePlay", "store.bundle2"}}, InAppType::Consumable, 1.99f, "$"}});
        auto settings = std::make_shared<BillingSettings>();
        settings->_inAppConfiguration = configuration;
        harness.settings.Add(Services::Core::ServiceSettings("Services.ConcreteServices.Billing.BillingService", false))
            .AddSetting(settings);
        harness.collection->SettingsList().push_back(std::make_shared<NoControllers>());
        manager = std::make_unique<Services::Core::ServicesManager>(
            *harness.bus, harness.collection.get(), harness.controllers,
            std::make_shared<ServicesTests::MemorySerializer>());
        // The row with the unknown product "nope" stands before bundle2, so a pass that stopped at
        // it would leave 502 without a price.
        model = MakeModel({Config(501, CurrencyType::Real, 0.3f, "bundle1"), Config(503, CurrencyType::Real, 0, "nope"),
                           Config(502, CurrencyType::Real, 0, "bundle2"), Config(504, CurrencyType::Free, 0, ""),
                           Config(505, CurrencyType::Real, 0, "%dynamic%"), Config(506, CurrencyType::Gold, 0, "")},
                          {});
        Frame();  // the records are built
        // Initialized but not yet connected: no frame may run between here and a test that wants
        // the preset prices.
        service = std::make_shared<BillingService>();
        service->Inject(*manager, *harness.bus);
        EXPECT_TRUE(service->Initialize().Result());
        EXPECT_FALSE(service->IsConnected()) << "the store answers on the next frame";
    }
    ~RewardPrices() override {
        // Inherited members outlive those of this class, so without this explicit order the
        // runtime would go after the service. The service in turn goes before the manager it was
        // injected with.
        runtime.reset();
        service.reset();
        manager.reset();
    }
    // A price controller over the model and the service, initialized now.
    PriceController* Controller(bool connectFirst) {
        if (connectFirst) {
            // The store's answer arrives with this frame, before the controller exists.
            Frame();
            EXPECT_TRUE(service->IsConnected());
        }
        auto* controller = Engine::SceneObject::Create("Prices")->AddComponent<PriceController>();
        controller->InjectModel(model);
        controller->Inject(service);
        // Comes after both injections, as it writes the prices from the service into the model.
        controller->Initialize();
        return controller;
    }
    std::string Price(int id) { return model->RewardEntities().at(id)->Price().ToString(); }

    ServicesTests::ServicesHarness harness;
    std::unique_ptr<Services::Core::ServicesManager> manager;
    std::shared_ptr<BillingService> service;
    RewardsModel* model = nullptr;
};

TEST_F(RewardPrices, ConnectedFirstOnePassWithoutSubscription) {
    auto* controller = Controller(true);
    // With the store already connected there is nothing to wait for.
    EXPECT_FALSE(controller->IsSubscribedToInitialize());
    EXPECT_EQ(Price(501), "5.49");
    EXPECT_EQ(Price(502), "1.99");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[PriceController] No product nope for reward 503"), 1) << log.Dump();
}

TEST_F(RewardPrices, NotConnectedPresetPricesThenTheStoresAtItsInitialization) {
    auto* controller = Controller(false);
    ASSERT_FALSE(service->IsConnected());
    EXPECT_TRUE(controller->IsSubscribedToInitialize());
    EXPECT_EQ(Price(501), "4.99") << "the preset before the store reports";
    std::vector<std::string> changes;
    for (int id : {501, 502})
        model->RewardEntities().at(id)->AddOnChangePrice(
            [&changes, id](Engine::Decimal p) { changes.push_back(std::to_string(id) + " " + p.ToString()); });
    // Drops whatever was reported while subscribing, so only the store's answer is counted.
    changes.clear();
    int later = 0;
    // Added behind the controller's own subscription, so it is reached only if the controller gets
    // past the missing product.
    service->OnInitialize().Add([&] { ++later; });
    log.Clear();
    Frame();
    ASSERT_TRUE(service->IsConnected());
    // 501 goes from 4.99 to 5.49; 502 is at 1.99 before and after, and an equal price is not
    // announced.
    EXPECT_EQ(changes, (std::vector<std::string>{"501 5.49"})) << "bundle2 kept its price";
    EXPECT_EQ(later, 1) << "a missing product does not keep later subscribers from hearing the store";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[PriceController] No product nope for reward 503"), 1);
    EXPECT_EQ(Price(503), "0");

    controller->Unsubscribe();
    EXPECT_FALSE(controller->IsSubscribedToInitialize());
    service->Connect();
    Frame();
    // The service still announces the second connection, although the controller no longer
    // listens.
    EXPECT_EQ(later, 2);
}

TEST_F(RewardPrices, CurrencyAndPriceByReward) {
    auto* controller = Controller(true);
    struct Case {
        int id;
        const char* currency;
        const char* price;
    };
    // The "%dynamic%" reward gives the fixed pair "0-0-0" and -1, and no warning is expected for
    // it. Free, gold and unknown products give an empty currency and 0.
    const Case cases[] = {
        {501, "USD", "5.49"}, {505, "0-0-0", "-1"}, {504, "", "0"}, {506, "", "0"}, {503, "", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(controller->GetCurrency(c.id), c.currency);
        EXPECT_EQ(controller->GetPrice(c.id).ToString(), c.price);
        // Asking again must give the same answer without adding a second warning.
        EXPECT_EQ(controller->GetCurrency(c.id), c.currency);
    }
    for (int id : {503, 504, 506})
        EXPECT_EQ(
            log.Count(Engine::LogLevel::Warning, "[PriceController] No store product for reward " + std::to_string(id)),
            1)
            << "one warning per reward";
    // A reward id missing from the model throws, whereas a known reward without a product just
    // warns.
    EXPECT_THROW(controller->GetCurrency(999), Architecture::InvalidOperationException);
    // This overload takes the purchase id instead of the reward id.
    EXPECT_EQ(*controller->GetPrice(std::string("bundle2")), Engine::Decimal(199, 2));
}

}  // namespace
