#pragma once
// A game scene for the offers engine: the shop's scene (a slot database, the root, the save
// controller, a services manager with the purchase service) over a scripted store that connects or
// never answers, and one object with the offers model, its controller and the analytics counter,
// given their rows before their first frame. The device's local clock is the fixture's test clock.
#include <memory>
#include <string>
#include <vector>

#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "Game/Offers/MVC/Controllers/OffersAnalyticController.h"
#include "Game/Offers/MVC/Controllers/OffersController.h"
#include "Game/Offers/MVC/Models/OffersModel.h"
#include "platform/Store/ScriptedStore.h"
#include "src/Billing/BillingTestSupport.h"
#include "src/Shop/ShopScene.h"

namespace OffersTests {

using namespace Scripts::Offers;
using Scripts::Offers::MVC::Controllers::OfferPtr;
using Scripts::Offers::MVC::Controllers::OffersAnalyticController;
using Scripts::Offers::MVC::Controllers::OffersController;
using Scripts::Offers::MVC::Models::OffersModel;
using Scripts::Offers::MVC::Models::Rows;

// Chooses the store before the services start.
struct StoreChoice {
    explicit StoreChoice(bool connected) : store(std::make_shared<Platform::Store::ScriptedStore>()) {
        if (!connected) {
            Platform::Store::ScriptedStore::InitializeScript never;
            never.answer = Platform::Store::ScriptedStore::InitializeScript::Answer::Never;
            store->SetInitializeScript(never);
        }
        previousStore = Platform::Store::StorePlatform::SetCurrent(store);
    }
    ~StoreChoice() { Platform::Store::StorePlatform::SetCurrent(previousStore); }
    std::shared_ptr<Platform::Store::ScriptedStore> store;
    std::shared_ptr<Platform::Store::IStoreSdk> previousStore;
};

inline std::shared_ptr<OffersConfig> Offer(std::int32_t id, std::string placements, std::int32_t lifetime,
                                           std::int32_t cooldown, std::int32_t purchaseLimit = -1,
                                           std::int32_t showLimit = -1, std::string conditions = "") {
    auto row = std::make_shared<OffersConfig>();
    row->IsOn = true;
    row->OfferId = id;
    row->PlacementId = std::move(placements);
    row->RewardId = 500 + id % 100;
    row->Lifetime = lifetime;
    row->Cooldown = cooldown;
    row->PurchaseLimit = purchaseLimit;
    row->ShowLimit = showLimit;
    row->Conditions = std::move(conditions);
    row->ViewPrefab = "OfferView";
    row->MiniViewPrefab = "OfferIcon" + std::to_string(id);
    return row;
}
inline std::shared_ptr<ConditionsConfig> Condition(std::string id, ConditionType type, std::string comparer,
                                                   std::string param, bool triggering = true) {
    return std::make_shared<ConditionsConfig>(
        ConditionsConfig{std::move(id), std::move(param), std::move(comparer), type, triggering});
}
inline std::shared_ptr<OffersGroupConfig> Group(std::int32_t id, std::string triggers, std::string members,
                                                std::int32_t fallback, std::int32_t cooldown) {
    return std::make_shared<OffersGroupConfig>(
        OffersGroupConfig{id, std::move(triggers), std::move(members), fallback, cooldown});
}

// The rows a scene gets; groups absent unless set.
struct OfferRows {
    Rows<OffersConfig> offers;
    Rows<ConditionsConfig> conditions;
    Rows<PlacementsConfig> placements;
    std::optional<Rows<OffersGroupConfig>> groups = Rows<OffersGroupConfig>{};
};

class OffersScene : public StoreChoice, public ShopTests::ShopScene {
protected:
    explicit OffersScene(bool connected = true) : StoreChoice(connected) {
        deviceClock()->SetLocalOffset(Engine::TimeSpan::TicksPerHour);
    }

    std::shared_ptr<Engine::TestClockSource> deviceClock() { return Testing::EngineFixture::clock; }
    void Advance(double seconds) { deviceClock()->Advance(seconds); }
    Engine::DateTime Now() { return Engine::DateTime::Now(); }

    // The model, controller and counter on one object, as the game scene places them.
    void Place(const OfferRows& rows) {
        {
            Engine::Runtime::Batch batch(*runtime);
            host = Engine::SceneObject::Create("Offers");
            model = host->AddComponent<OffersModel>();
            controller = host->AddComponent<OffersController>();
            counter = host->AddComponent<OffersAnalyticController>();
            host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
                Engine::Ref<Engine::Component>(controller), Engine::Ref<Engine::Component>(counter)};
        }
        // After the registration (the root's own delivery of the packaged rows), before the first frame.
        model->InjectBalance(rows.offers);
        model->InjectBalance(rows.conditions);
        model->InjectBalance(rows.placements);
        model->_offerGroup.value.clear();
        model->_offerGroup.delivered = false;
        if (rows.groups) model->_offerGroup.Set(*rows.groups);
        Frame();
        activations.clear();
        ends.clear();
        purchased.clear();
        controller->OnOfferActivation.Add([this](const OfferPtr& o) { activations.push_back(o->OfferId); });
        controller->OnOfferEnds.Add([this](std::int32_t id) { ends.push_back(id); });
        controller->OnOfferPurchased.Add([this](std::int32_t id) { purchased.push_back(id); });
    }

    bool StoreConnected() {
        return services->GetService<Services::ConcreteServices::Billing::BillingService>()->IsConnected();
    }
    // The store reports a small catalogue a frame after the service connects again (ungrouped offers
    // are activated by events only then).
    void Connected() {
        auto billing = services->GetService<Services::ConcreteServices::Billing::BillingService>();
        store->SetOffers(BillingTests::Offers());
        billing->Behaviour().Inject("GooglePlay", BillingTests::Catalogue());
        billing->Behaviour().Initialize().Forget();
        billing->Connect();
        for (int i = 0; i < 20 && !StoreConnected(); ++i) Frame();
        ASSERT_TRUE(StoreConnected()) << "initializations " << store->GetCounts().initializations << " initialized "
                                      << store->IsInitialized() << "\n"
                                      << log.Dump();
    }

    OfferPtr Live(std::int32_t id) {
        for (const auto& o : model->Offers())
            if (o->OfferId == id) return o;
        return nullptr;
    }
    void Push(Architecture::EventManager::IEventData& e) { root->EventManager()->PushEvent(e); }
    template <class E>
    void Push(E&& e) {
        E copy = std::forward<E>(e);
        root->EventManager()->PushEvent(copy);
    }

    Engine::SceneObject* host = nullptr;
    OffersModel* model = nullptr;
    OffersController* controller = nullptr;
    OffersAnalyticController* counter = nullptr;
    std::vector<std::int32_t> activations;
    std::vector<std::int32_t> ends;
    std::vector<std::int32_t> purchased;
};

}  // namespace OffersTests
