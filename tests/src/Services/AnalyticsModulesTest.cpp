// The analytics hub and the game's analytics modules.
#include <gtest/gtest.h>

#include "AnalyticsTestSupport.h"
#include "Architecture/EventManager/EventManager.h"
#include "AssetsManagement/BalanceLoader.h"
#include "AssetsManagement/LoginManager.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Core/BuildSystem/ConstructController.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITame.h"
#include "Game/Fishing/FishingManager.h"
#include "Game/GlobalMap/IslandData.h"
#include "Game/GlobalMap/PathManager.h"
#include "Game/Shop/ShopController.h"
#include "Game/Statistic/GameStatisticManager.h"
#include "Services/ConcreteServices/Analytics/CompositeAnalyticsBehaviour.h"
#include "Services/ConcreteServices/Analytics/DummyAnalyticsBehaviour.h"
#include "Services/ConcreteServices/Analytics/EngineAnalyticsBehaviour.h"
#include "Services/ConcreteServices/Analytics/MobileAnalyticsBehaviour.h"
#include "Wrappers/Analytics/AnalyticsController.h"
#include "Wrappers/Analytics/Modules/BuildAnalyticsModule.h"
#include "Wrappers/Analytics/Modules/CraftAnalyticsModule.h"
#include "Wrappers/Analytics/Modules/DefaultAnalyticsModule.h"
#include "Wrappers/Analytics/Modules/FishingAnalyticsModule.h"
#include "Wrappers/Analytics/Modules/InitializationAnalyticsModule.h"
#include "Wrappers/Analytics/Modules/MapAnalyticsModule.h"
#include "Wrappers/Analytics/Modules/PlayerAnalyticsModule.h"
#include "Wrappers/Analytics/Modules/ShopAnalyticsModule.h"
#include "engine/device/SystemInfo.h"
#include "engine/text/Invariant.h"
#include "support/EngineFixture.h"

namespace {

using namespace Wrappers::Analytics;
using Texts = std::vector<std::string>;
using Game::Environment::SmartAI::Modules::TameInteraction::TameFedEvent;

// Drives the modules by raising the game's own events directly, without building shops, creatures
// or maps. What the modules report is collected as text, in call order, by the recording
// behaviour.
class AnalyticsModulesTest : public Testing::EngineFixture {
protected:
    // The device profile is shared by the whole process and the low-memory test replaces it, so it
    // is reset after every test here.
    ~AnalyticsModulesTest() override { Engine::SystemInfo::ResetProfile(); }

    // Every source the modules listen to, raised once.
    void RaiseEverySource() {
        // The order of the raises in this method is the order of the expected list in the first
        // test, so the two have to be changed together.
        Patterns::Loaders::BalanceLoader::OnBalanceLoad.Raise("11");
        Patterns::Loaders::LoginManager::OnBundlesLoad.Raise("19");
        // Raised without a creature: the report must still go out, with an empty value ("Tame
        // Tamed=").
        Game::Environment::SmartAI::Modules::SmartAITame::OnTameThis().Raise(nullptr);
        bus.PushEvent(TameFedEvent{});
        Game::BuildSystem::ConstructController::OnStructurePlaced().Raise(nullptr);
        // The name and the cost are the fields the expected texts rely on; the others keep their
        // defaults.
        ShopPivot pivot;
        pivot.ShopName = "X";
        pivot.Cost = 50;
        ShopController::OnProductBuy.Raise(pivot);
        ShopController::OnPurchaseStarted.Raise("pack_small");
        // Payments and feedings travel over the bus, unlike the other sources, which are static
        // events. Modules built with a different bus would miss these two.
        bus.PushEvent(Services::ConcreteServices::Billing::SuccessPaymentEvent("order-1", 2.5f, "pack_small", "USD"));
        Game::Fishing::FishingManager::OnStartEvent().Raise();
        Game::Fishing::FishingManager::OnFishingBreak().Raise();
        Game::Fishing::FishingManager::OnFinishFishing().Raise(true);
        Game::GlobalMap::IslandData island;
        island.DisplayName = "Map.North";
        Game::GlobalMap::PathManager::OnTravelStarted().Raise(island);
        Game::GlobalMap::PathManager::OnTravelFinished().Raise(island);
    }
    // The initialization module is handed the loaders' events, while the others are given just the
    // behaviour and the bus. The player module is absent because it has a test of its own.
    std::vector<std::shared_ptr<AbstractAnalyticsModule>> Modules(
        const std::shared_ptr<Services::ConcreteServices::Analytics::IAnalyticsBehaviour>& behaviour) {
        return {std::make_shared<InitializationAnalyticsModule>(behaviour, &bus,
                                                                Patterns::Loaders::BalanceLoader::OnBalanceLoad,
                                                                Patterns::Loaders::LoginManager::OnBundlesLoad),
                std::make_shared<DefaultAnalyticsModule>(behaviour, &bus),
                std::make_shared<BuildAnalyticsModule>(behaviour, &bus),
                std::make_shared<ShopAnalyticsModule>(behaviour, &bus),
                std::make_shared<FishingAnalyticsModule>(behaviour, &bus),
                std::make_shared<MapAnalyticsModule>(behaviour, &bus),
                std::make_shared<CraftAnalyticsModule>(behaviour, &bus)};
    }

    // One bus per test, shared by the modules and by the messages pushed above.
    Architecture::EventManager::EventManager bus;
    std::shared_ptr<AnalyticsTests::RecordingBehaviour> recording =
        std::make_shared<AnalyticsTests::RecordingBehaviour>();
};

// Covers both directions of the subscription: after Unsubscribe no source may be heard, and after
// subscribing twice each one may be heard just once.
TEST_F(AnalyticsModulesTest, EachSourceReportsOnceAfterUnsubscribingAndSubscribingAgain) {
    auto modules = Modules(recording);
    for (auto& m : modules) m->Subscribe();
    for (auto& m : modules) m->Unsubscribe();
    RaiseEverySource();
    EXPECT_EQ(recording->calls, Texts{}) << "unsubscribed";
    for (auto& m : modules) m->Subscribe();
    for (auto& m : modules) m->Subscribe();  // a second subscribe adds nothing
    RaiseEverySource();
    // Thirteen sources give fourteen lines, because a product buy is reported twice: as an in-app
    // buy and as "Shop Spent". If the second Subscribe had counted, the lines would be doubled.
    EXPECT_EQ(recording->calls, (Texts{
                                    "PushEvent Server Balance=11",
                                    "PushEvent Server Bundles=19",
                                    "PushEvent Tame Tamed=",
                                    "PushEvent Tame {Feed:}",
                                    "PushEvent Building Built=",
                                    "SendInApp X shop 1 50 Gold",
                                    "PushEvent Shop Spent=X",
                                    "PushEvent Shop Payments=pack_small",
                                    "SendPayment order-1 2.5 pack_small USD",
                                    "PushEvent Fishing {Start:}",
                                    "PushEvent Fishing {Break:}",
                                    "PushEvent Fishing {Finished:True}",
                                    "PushEvent Map TravelStart=Map.North",
                                    "PushEvent Map TravelFinished=Map.North",
                                }));
    // The static events outlive the test, so the modules are taken off them before they are
    // destroyed.
    for (auto& m : modules) m->Unsubscribe();
}

TEST_F(AnalyticsModulesTest, ACoinBuyIsRecordedOnlyAsSpentByTheKeptBackEnds) {
    // Declared before the back-ends, so it outlives them.
    AnalyticsTests::SdkStandIns sdk;
    // The same pair in the same order as the running service builds: mobile first, then engine.
    auto fanOut = std::make_shared<Services::ConcreteServices::Analytics::CompositeAnalyticsBehaviour>(
        std::vector<std::shared_ptr<Services::ConcreteServices::Analytics::AnalyticsBehaviour>>{
            std::make_shared<Services::ConcreteServices::Analytics::MobileAnalyticsBehaviour>(),
            std::make_shared<Services::ConcreteServices::Analytics::EngineAnalyticsBehaviour>()});
    auto shop = std::make_shared<ShopAnalyticsModule>(fanOut, &bus);
    shop->Subscribe();
    ShopPivot pivot;
    pivot.ShopName = "X";
    pivot.Cost = 50;
    // The module answers with an in-app buy and a "Shop Spent" event. Neither back-end records the
    // first, so one line is left in each SDK.
    ShopController::OnProductBuy.Raise(pivot);
    shop->Unsubscribe();
    EXPECT_EQ(sdk.Mobile(), Texts{"Shop{Spent=X}"});
    EXPECT_EQ(sdk.Engine(), Texts{"Shop{Spent=\"X\"}"});
}

TEST_F(AnalyticsModulesTest, ALevelUpReportsTheWholeLevelAndTheAverageOfTheLevelLeft) {
    auto player = std::make_shared<PlayerAnalyticsModule>(recording, &bus);
    player->Subscribe();
    // The event carries the level as a fraction. 4.0 reports level 4 and the average of level 3,
    // the one just left.
    Game::Player::PlayerLevelManager::OnLevelUp().Raise(4.0f);
    // 5.9 is cut to 5, not rounded to 6, and so the average asked for is that of level 4.
    Game::Player::PlayerLevelManager::OnLevelUp().Raise(5.9f);
    player->Unsubscribe();
    // The expected numbers are read from the live statistics, so the test pins down which level is
    // asked for and how it is formatted, not what the averages are.
    const auto& stats = Game::Statistic::GameStatisticManager::Instance()->PlayerLevel();
    using Engine::Invariant::FormatFloat;
    EXPECT_EQ(recording->calls,
              (Texts{"LevelUp 4 (0 currencies)",
                     "PushEvent Player Exp.AveragePerLevel=" + FormatFloat(stats.AverageLevelExperience(3)),
                     "PushEvent Player Exp.AveragePerSession=" + FormatFloat(stats.AverageSessionExperience()),
                     "LevelUp 5 (0 currencies)",
                     "PushEvent Player Exp.AveragePerLevel=" + FormatFloat(stats.AverageLevelExperience(4)),
                     "PushEvent Player Exp.AveragePerSession=" + FormatFloat(stats.AverageSessionExperience())}));
}

TEST_F(AnalyticsModulesTest, ALowMemoryDeviceIsReportedOnTheFirstFrame) {
    // Without a service the controller reports through the logging dummy.
    const std::string p = Services::ConcreteServices::Analytics::DummyAnalyticsBehaviour::Prefix;
    struct Case {
        int memory;
        bool low;
    };
    // The limit lies between the first two cases: 849 counts as low memory, 850 does not.
    for (const Case c : {Case{849, true}, Case{850, false}, Case{512, true}}) {
        Engine::DeviceProfile device;
        device.systemMemorySize = c.memory;
        device.deviceModel = "Phone 7";
        device.deviceName = "Kitchen";
        // Set before the controller is created and gets its frame, since that is when the memory
        // size is looked at.
        Engine::SystemInfo::SetProfile(device);
        log.Clear();
        auto* object = Engine::SceneObject::Create("Analytics");
        auto* controller = object->AddComponent<AnalyticsController>();
        EXPECT_EQ(AnalyticsController::Instance().Get(), controller);
        // Two more than the list built by Modules(), which leaves out the player module among
        // others.
        EXPECT_EQ(controller->Modules().size(), 9u) << "the game's nine modules";
        Frames(1);
        EXPECT_EQ(log.Count(p + " Launched"), 1) << c.memory;
        // The text is the device model, then the name. On a device with enough memory the line
        // must be absent, while "Launched" is written in all cases.
        EXPECT_EQ(log.Count(p + " System Low Device:Phone 7 | Kitchen"), c.low ? 1 : 0) << c.memory;
        // Removed at once, so that the next case starts with no controller and checks the instance
        // against its own.
        runtime->DestroyImmediate(object);
    }
    EXPECT_FALSE(AnalyticsController::Instance()) << "the destroyed controller reads empty";
}

TEST_F(AnalyticsModulesTest, AControllerReportsOnlyWhileEnabled) {
    const std::string p = Services::ConcreteServices::Analytics::DummyAnalyticsBehaviour::Prefix;
    auto* object = Engine::SceneObject::Create("Analytics");
    object->AddComponent<AnalyticsController>();
    // The controller reports "Launched" on its first frame. Letting that pass first keeps it out
    // of the counts below.
    Frames(1);
    // Clears the log, raises the event once and counts the matching lines, so each use stands by
    // itself.
    auto fishing = [&] {
        log.Clear();
        Game::Fishing::FishingManager::OnStartEvent().Raise();
        return log.Count(p + " Fishing\nStart:\n");
    };
    EXPECT_EQ(fishing(), 1);
    // Switching the object off silences the modules although the controller still exists.
    // Switching it on again must give one report: two would mean that a subscription had been
    // added on top of an old one.
    object->SetActive(false);
    EXPECT_EQ(fishing(), 0);
    object->SetActive(true);
    EXPECT_EQ(fishing(), 1);
    // Takes the controller away before the test ends, because the fishing event is static and
    // stays behind.
    runtime->DestroyImmediate(object);
}

}  // namespace
