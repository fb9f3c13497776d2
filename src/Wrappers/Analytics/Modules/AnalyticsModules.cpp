/*
 * Translates gameplay events into analytics calls, one Wire method per module. Subscribe and
 * Unsubscribe both end in Wire, with on telling them apart, so each source is listed once and the
 * two directions cannot drift apart. Static events go through the Follow overload that keeps a
 * token, bus messages through the one that takes a member function. Handlers read Behaviour only
 * when an event fires.
 */
#include <cmath>

#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Core/BuildSystem/BuildObjectComponent.h"
#include "Game/Core/BuildSystem/ConstructController.h"
#include "Game/Core/BuildSystem/PlacingData.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITame.h"
#include "Game/Fishing/FishingManager.h"
#include "Game/GlobalMap/PathManager.h"
#include "Game/Shop/ShopController.h"
#include "Game/Statistic/GameStatisticManager.h"
#include "Services/ConcreteServices/Analytics/AnalyticsParam.h"
#include "Wrappers/Analytics/Modules/BuildAnalyticsModule.h"
#include "Wrappers/Analytics/Modules/DefaultAnalyticsModule.h"
#include "Wrappers/Analytics/Modules/FishingAnalyticsModule.h"
#include "Wrappers/Analytics/Modules/InitializationAnalyticsModule.h"
#include "Wrappers/Analytics/Modules/MapAnalyticsModule.h"
#include "Wrappers/Analytics/Modules/PlayerAnalyticsModule.h"
#include "Wrappers/Analytics/Modules/ShopAnalyticsModule.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Invariant.h"

namespace Wrappers::Analytics {

using Services::ConcreteServices::Analytics::AnalyticsParam;

void InitializationAnalyticsModule::Wire(bool on) {
    // Follow first removes whatever the token holds and then adds the handler if on is true, so a
    // repeated Wire(true) replaces the subscription instead of doubling it.
    Follow(
        *onBalanceLoad_, balance_,
        [this](const std::string& version) { Behaviour->PushEvent("Server", "Balance", version); }, on);
    Follow(
        *onBundlesLoad_, bundles_,
        [this](const std::string& version) { Behaviour->PushEvent("Server", "Bundles", version); }, on);
}

void DefaultAnalyticsModule::Wire(bool on) {
    using Game::Environment::SmartAI::Modules::SmartAITame;
    Follow(
        SmartAITame::OnTameThis(), tamed_,
        [this](SmartAITame* animal) {
            // A null creature or one without an entity is still counted, with an empty id.
            auto* entity = animal ? animal->Entity() : nullptr;
            Behaviour->PushEvent("Tame", "Tamed", entity ? entity->BalanceId() : std::string());
        },
        on);
    // The bus overload needs no token: it asks the bus whether this handler is subscribed. The
    // template argument gives the concrete type that the module's shared pointer is cast to.
    AbstractAnalyticsModule::Follow<DefaultAnalyticsModule>(&DefaultAnalyticsModule::OnTameFed, on);
}

void DefaultAnalyticsModule::OnTameFed(Game::Environment::SmartAI::Modules::TameInteraction::TameFedEvent&) {
    Behaviour->PushEvent("Tame", {AnalyticsParam("Feed")});
}

void BuildAnalyticsModule::Wire(bool on) {
    Follow(
        Game::BuildSystem::ConstructController::OnStructurePlaced(), placed_,
        [this](Game::BuildSystem::PlacingDataPtr data) {
            // Null placing data, or data whose build object is gone, still sends "Built" with an
            // empty name.
            auto* part = data ? data->BuildObject.Get() : nullptr;
            Behaviour->PushEvent("Building", "Built", part ? part->Owner()->Name() : std::string());
        },
        on);
}

void ShopAnalyticsModule::Wire(bool on) {
    Follow(
        ShopController::OnProductBuy, buy_,
        [this](const ShopPivot& pivot) {
            // One purchase makes two reports: the in-app record with quantity 1 and the price in
            // "Gold", then the plain event that carries just the name.
            Behaviour->SendInApp(pivot.ShopName, "shop", 1, pivot.Cost, "Gold");
            Behaviour->PushEvent("Shop", "Spent", pivot.ShopName);
        },
        on);
    Follow(
        ShopController::OnPurchaseStarted, started_,
        [this](const std::string& productId) { Behaviour->PushEvent("Shop", "Payments", productId); }, on);
    // Payments arrive over the bus, so a module built without one skips this subscription while
    // the two static events above keep working.
    AbstractAnalyticsModule::Follow<ShopAnalyticsModule>(&ShopAnalyticsModule::OnSuccessPayment, on);
}

void ShopAnalyticsModule::OnSuccessPayment(Services::ConcreteServices::Billing::SuccessPaymentEvent& e) {
    Behaviour->SendPayment(e.PaymentId(), e.InAppPrice(), e.InAppName(), e.InAppCurrencyISOCode());
}

void FishingAnalyticsModule::Wire(bool on) {
    using Game::Fishing::FishingManager;
    // Each event needs its own token. With a shared one, the next Follow would try to remove the
    // earlier subscription's token from the wrong event and then overwrite it, leaving that
    // subscription impossible to undo.
    Follow(
        FishingManager::OnStartEvent(), start_, [this] { Behaviour->PushEvent("Fishing", {AnalyticsParam("Start")}); },
        on);
    Follow(
        FishingManager::OnFishingBreak(), break_,
        [this] { Behaviour->PushEvent("Fishing", {AnalyticsParam("Break")}); }, on);
    // Unlike the other two, this event passes a result, which becomes the value of "Finished", so
    // failed attempts are reported here as well.
    Follow(
        FishingManager::OnFinishFishing(), finished_,
        [this](bool success) { Behaviour->PushEvent("Fishing", {AnalyticsParam("Finished", success)}); }, on);
}

void MapAnalyticsModule::Wire(bool on) {
    using Game::GlobalMap::IslandData;
    using Game::GlobalMap::PathManager;
    // The handler takes the display name at the moment of the event, so the reported text is
    // whatever the island is called then.
    Follow(
        PathManager::OnTravelStarted(), started_,
        [this](const IslandData& island) { Behaviour->PushEvent("Map", "TravelStart", island.DisplayName); }, on);
    Follow(
        PathManager::OnTravelFinished(), finished_,
        [this](const IslandData& island) { Behaviour->PushEvent("Map", "TravelFinished", island.DisplayName); }, on);
}

void PlayerAnalyticsModule::Wire(bool on) {
    Follow(
        Game::Player::PlayerLevelManager::OnLevelUp(), levelUp_, [this](float level) { OnLevelUp(level); }, on);
}

void PlayerAnalyticsModule::OnLevelUp(float value) {
    // Truncation drops the fraction, so 4.9 is reported as level 4.
    const int level = static_cast<int>(std::trunc(value));
    // Sent before the statistics check, so the level-up is reported even when no statistics
    // manager exists; just the two averages are skipped then.
    Behaviour->LevelUp(level, {});
    auto* statistics = Game::Statistic::GameStatisticManager::Instance();
    if (!statistics) return;
    const auto& stats = statistics->PlayerLevel();
    // The average belongs to the level just completed: on reaching level 5 it is read for level 4.
    // Invariant formatting keeps the decimal separator independent of the device's locale.
    Behaviour->PushEvent("Player", "Exp.AveragePerLevel",
                         Engine::Invariant::FormatFloat(stats.AverageLevelExperience(level - 1)));
    Behaviour->PushEvent("Player", "Exp.AveragePerSession",
                         Engine::Invariant::FormatFloat(stats.AverageSessionExperience()));
}

}  // namespace Wrappers::Analytics
