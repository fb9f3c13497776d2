/*
 * Builds a running shop on StorageFixture in the constructor and takes it apart in the destructor,
 * with short helpers in between for tests to steer and read it. The order matters: the
 * process-wide hooks for preferences and time are replaced first, then the services run for a few
 * frames, and then the scene objects that use them are created. Tests move time through `clock`
 * and decide the outcome of ads through `ads`. Because those hooks are shared by the whole
 * process, the destructor has to put them back before another scene is built.
 */
#pragma once
// A game scene for the shop: a slot database with the storage registry (the inbox joins it), the
// sample design tables, the wallets over an in-memory preference store, a game clock moved by the
// test, the save controller, the ads switch's controller and model, and a services manager whose ads
// back-end answers when the test says so.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Core/Model/ModelManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Core/Storage/Inbox/InboxStorageController.h"
#include "Game/Shop/ShopController.h"
#include "Packages/Ads/AdvertiseController.h"
#include "Services/ConcreteServices/Advertisement/AdvertisementManager.h"
#include "Services/ConcreteServices/Advertisement/DummyAdvertiseBehaviour.h"
#include "Services/Core/AbstractServiceControllersSettings.h"
#include "Services/Core/ServicesManager.h"
#include "Services/Core/ServicesManagerAccess.h"
#include "Systems/TimeManager/TimeManager.h"
#include "Systems/Wallet/WalletsManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/tasks/Task.h"
#include "src/Services/ServicesTestSupport.h"
#include "src/Storage/StorageFixture.h"

namespace ShopTests {

using namespace StorageTests;
using Services::ConcreteServices::Advertisement::AdsData;
using Services::ConcreteServices::Advertisement::AdsResult;
using Services::Core::Callback;

// Time stands still until a test assigns `now`; frames do not move it, since UpdateTime() is
// empty. Adding ten seconds to `now` is exactly ten seconds of cooldown, however many frames run.
class GameClock : public Systems::TimeManager::TimeBehaviour {
public:
    void UpdateTime() override {}
    std::int64_t Time() override { return now.Ticks(); }
    Engine::DateTime now = Engine::DateTime(2026, 3, 14, 9, 0, 0);
};

// Holds every request until the test answers it.
class PendingAds : public Services::ConcreteServices::Advertisement::DummyAdvertiseBehaviour {
public:
    // The returned task stays unfinished until Answer() completes its source, so a test can look
    // at the state while an ad is still awaited.
    Engine::Task<Callback<AdsData>> Request(std::string placementId) override {
        requested.push_back(placementId);
        pending.emplace_back();
        return pending.back().GetTask();
    }
    // Answers the oldest request.
    void Answer(AdsResult result) {
        // On an empty queue the assertion fails and leaves this void function, so front() below is
        // not reached.
        ASSERT_FALSE(pending.empty()) << "no ad is waiting";
        // The source is copied out and popped before it is completed, so a request made while the
        // result is being delivered queues behind those still waiting.
        auto source = pending.front();
        pending.pop_front();
        // Failed gives an unsuccessful callback with the message "NO_FILL"; any other result gives
        // a successful one with an empty message.
        source.TrySetResult(Callback<AdsData>(result != AdsResult::Failed, AdsData{result, requested.back()},
                                              result == AdsResult::Failed ? "NO_FILL" : ""));
    }
    std::vector<std::string> requested;
    std::deque<Engine::TaskCompletionSource<Callback<AdsData>>> pending;
};

// An empty type list: the manager gets a settings entry that asks for no service controllers.
struct NoControllers : Services::Core::AbstractServiceControllersSettings {
    std::vector<const Engine::TypeInfo*> ServiceControllerTypes() const override { return {}; }
};

// Not an owner. The source lambda captures nothing and reads this variable, which points at the
// manager for the life of one scene.
inline Services::Core::ServicesManager* scriptedServices = nullptr;

class ShopScene : public StorageFixture {
protected:
    // `previousPrefs` is the first member, so the memory store is in place before the clock and
    // harness are constructed, but after StorageFixture's constructor has run.
    ShopScene()
        : StorageFixture(true), previousPrefs(Engine::Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>())) {
        Systems::TimeManager::TimeManager::SetBehaviour(clock);
        harness.settings.Add(
            Services::Core::ServiceSettings("Services.ConcreteServices.Advertisement.AdvertisementManager", true));
        harness.settings.Add(Services::Core::ServiceSettings("Services.ConcreteServices.Billing.BillingService", true));
        harness.collection->SettingsList().push_back(std::make_shared<NoControllers>());
        services = std::make_unique<Services::Core::ServicesManager>(
            *harness.bus, harness.collection.get(), harness.controllers,
            std::make_shared<ServicesTests::MemorySerializer>());
        // GetService() is dereferenced without a check just below, so the manager is given frames
        // to bring its services up first.
        for (int i = 0; i < 3; ++i) Frame();
        ads = std::make_shared<PendingAds>();
        services->GetService<Services::ConcreteServices::Advertisement::AdvertisementManager>()->SetBehaviour(ads);
        scriptedServices = services.get();
        Services::Core::SetCurrentServicesManagerSource([] { return scriptedServices; });

        // (the database manager already listens for the end of a save: no reset of the controller here)
        Patterns::SaveSystems::SaveController::SetGlobalSaveId(1);
        saves = Engine::SceneObject::Create("SaveController")->AddComponent<Patterns::SaveSystems::SaveController>();
        shop = Engine::SceneObject::Create("Shop")->AddComponent<ShopController>();
        auto* adsObject = Engine::SceneObject::Create("Advertise");
        adsController = adsObject->AddComponent<Packages::Ads::AdvertiseController>();
        // The controller and the tests share this one model object, so `adsModel` shows the state
        // the controller works on.
        adsModel = dynamic_cast<Packages::Ads::AdsModel*>(
            root->ModelManager()->GetOrCreateModel(typeid(Packages::Ads::AdsModel)));
        adsController->InjectModel(adsModel);
        Frame();
    }
    ~ShopScene() override {
        // The runtime goes first, while the services, the clock and the memory preferences that
        // its scene objects may use still exist.
        runtime.reset();
        // The lookup goes back to the application manager before `services` is destroyed, so
        // nobody can fetch the dying manager through it.
        Services::Core::SetCurrentServicesManagerSource([]() -> Services::Core::ServicesManager* {
            auto* r = AppRoot::ApplicationManager::Instance();
            return r ? r->ServicesManager() : nullptr;
        });
        scriptedServices = nullptr;
        services.reset();
        Patterns::SaveSystems::SaveController::ResetForTests();
        Systems::TimeManager::TimeManager::SetBehaviour(nullptr);
        Engine::Prefs::SetStore(previousPrefs);
        // These events are static and outlive the scene. Handlers added by a test can refer to its
        // local variables, so they must not stay for the next test.
        ShopController::OnProductBuy.Clear();
        ShopController::OnPurchaseStarted.Clear();
    }

    std::shared_ptr<Systems::Wallet::CurrencyWallet> Wallet(const char* key) {
        return Systems::Wallet::WalletsManager::Instance()->GetWallet(key);
    }
    int Coins() { return Wallet("HARD")->Currency(); }
    void SetCoins(int coins) { Wallet("HARD")->SetCurrency(coins); }
    std::shared_ptr<ShopPivot> Pivot(int shopId) { return shop->ShopModel()->GetPivot(shopId); }
    // Purchases of an item share one history row with a counter: three purchases give 3, and an
    // item without a row gives 0.
    int Bought(int shopId) {
        auto row = shop->ShopModel()->GetHistoryData(shopId);
        return row ? row->TransactionsCount : 0;
    }
    // Units of the item in the inbox.
    long long InInbox(const std::string& itemName) {
        // One item can lie in several records, so their counts are added: records of 2 and 3 give
        // 5.
        long long n = 0;
        for (const auto& r : Game::InboxStorageController::Instance()->InboxStorage()->AllRecords())
            if (r->Name() == itemName) n += r->Count();
        return n;
    }
    // Lets the answered ad reach its callback.
    void Settle() {
        for (int i = 0; i < 3; ++i) Frame();
    }

    std::shared_ptr<Engine::PrefsStore> previousPrefs;
    std::shared_ptr<GameClock> clock = std::make_shared<GameClock>();
    ServicesTests::ServicesHarness harness;
    std::unique_ptr<Services::Core::ServicesManager> services;
    std::shared_ptr<PendingAds> ads;
    Patterns::SaveSystems::SaveController* saves = nullptr;
    ShopController* shop = nullptr;
    Packages::Ads::AdvertiseController* adsController = nullptr;
    Packages::Ads::AdsModel* adsModel = nullptr;
};

}  // namespace ShopTests
