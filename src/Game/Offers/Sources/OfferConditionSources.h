#pragma once
// Raises the condition events of the player's state on the root's bus, each when its value changes:
// - LevelEvent: the level at the player's start and at each level change;
// - DaySinceRegistrationEvent: whole days since FirstLaunchController::FirstLaunchTime (device local
//   time), at the player's start and when the count changes (checked each frame, no event otherwise);
// - FoodEvent, WaterEvent, HealthEvent, EnergyEvent: the stat's value when its whole part changes
//   (and at the start); FoodOrWaterEvent: the lower of food and water, likewise;
// - IsBagEquippedEvent: the name of the item in the Backpack place ("" when none), at the start and
//   after each equip change that alters it;
// - IsInventoryFullEvent: when the inventory turns full or not full (and at the start);
// - LocationChangedEvent / LocationExitEvent: an island scene reported loaded / unloaded.
// The store-purchase count (TransactionsCountEvent) is raised where purchases are recorded (ShopModel).
// A scene component of the game scene; it holds handles only, and finds the player again at each start.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Architecture::EventManager {
class IEventData;
}
namespace Game::Player {
class HumanoidMetrics;
class PlayerLevelManager;
}  // namespace Game::Player

namespace Scripts::Offers {

class OfferConditionSources : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    // The player started: binds to its level and stats and reports every value once.
    void OnPlayerStart();

private:
    void Push(Architecture::EventManager::IEventData& event);
    void Unbind();
    void ReportStats(bool force);
    void ReportBag(bool force);
    void ReportInventory(bool force);
    void ReportDays(bool force);

    Engine::Ref<Game::Player::HumanoidMetrics> _metrics;
    Engine::Ref<Game::Player::PlayerLevelManager> _level;
    bool _started = false;
    std::optional<std::int64_t> _food, _water, _health, _energy, _foodOrWater, _days;
    float _lastEnergy = 0.0f;
    std::optional<std::string> _bag;
    std::optional<bool> _full;
    Engine::EventToken _startToken, _loadedToken, _unloadedToken, _levelToken, _equipToken;
    Engine::EventToken _statTokens[4];
    Engine::EventToken _inventoryTokens[3];
};

}  // namespace Scripts::Offers

#include "engine/types/TypeRegistry.h"
ENGINE_TYPE_AS(ScriptsOffersOfferConditionSources, Scripts::Offers::OfferConditionSources,
               "Scripts.Offers.OfferConditionSources")
    .Base<Engine::Component>();
