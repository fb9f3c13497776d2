/*
 * Turns callbacks from the player, the equipment, the inventory and the island scenes into
 * condition events, and polls the day count each frame. OnEnable takes the subscriptions that
 * outlive a player, OnPlayerStart adds those bound to the current one, and OnDisable drops both
 * sets. The Report methods read the current state afresh, compare it with the last value they
 * stored and push an event on a difference. Their force flag skips the comparison, so a new player
 * start reports again even what has not changed.
 */
#include "Game/Offers/Sources/OfferConditionSources.h"

#include <algorithm>
#include <cmath>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Character/EquipSystem/EquipModel.h"
#include "Game/Character/Player/HumanoidMetrics.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Offers/Conditions/ConditionEvents.h"
#include "Systems/SeamlessWorld/LocationManager.h"
#include "Systems/TimeManager/FirstLaunchController.h"

namespace Scripts::Offers {

using Game::Player::PlayerObject;
namespace EventsConditionType = Patterns::Scripts::Offers::Components::EventsConditionType;

namespace {
// Floor, not a plain cast, so the steps stay even below zero: 7.9 gives 7 and -0.5 gives -1, where
// a cast would give 0.
std::int64_t Whole(float value) { return static_cast<std::int64_t>(std::floor(value)); }
// True when the whole part is new (or forced); remembers it.
bool Changed(std::optional<std::int64_t>& last, float value, bool force) {
    const std::int64_t whole = Whole(value);
    // After 7.2, a value of 7.9 is still 7 and is held back, while 6.9 is 6 and passes. An empty
    // last value counts as a change.
    if (!force && last && *last == whole) return false;
    last = whole;
    return true;
}
}  // namespace

void OfferConditionSources::OnEnable() {
    _startToken = PlayerObject::OnPlayerStart().Add(this, [this] { OnPlayerStart(); });
    using Systems::Seamless_World::LocationManager;
    // Island reports skip the last-value check and do not wait for a player, so each one is passed
    // on.
    _loadedToken = LocationManager::OnSceneLoaded().Add(this, [this](const std::string& island) {
        LocationChangedEvent e(island);
        Push(e);
    });
    _unloadedToken = LocationManager::OnSceneUnloaded().Add(this, [this](const std::string& island) {
        EventsConditionType::LocationExitEvent e(island);
        Push(e);
    });
}

void OfferConditionSources::OnDisable() {
    PlayerObject::OnPlayerStart().Remove(_startToken);
    Systems::Seamless_World::LocationManager::OnSceneLoaded().Remove(_loadedToken);
    Systems::Seamless_World::LocationManager::OnSceneUnloaded().Remove(_unloadedToken);
    Unbind();
    // Stops the day check in OnFrame until the next player start. The stored last values may stay,
    // because that start forces its reports.
    _started = false;
}

// Without a root or a bus the event is dropped. The Report methods have stored the value by then,
// so it is sent again only after a further change or at the next player start.
void OfferConditionSources::Push(Architecture::EventManager::IEventData& event) {
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    if (auto* bus = root ? root->EventManager() : nullptr) bus->PushEvent(event);
}

void OfferConditionSources::Unbind() {
    if (auto* level = _level.Get()) level->OnLevelChanged().Remove(_levelToken);
    if (auto* metrics = _metrics.Get()) {
        // Slots 0 to 3 hold hunger, thirst, health and energy, as OnPlayerStart fills them; both
        // places must keep the same order.
        metrics->Hunger().OnValueChange.Remove(_statTokens[0]);
        metrics->Thirst().OnValueChange.Remove(_statTokens[1]);
        metrics->Health().OnValueChange.Remove(_statTokens[2]);
        metrics->Energy().OnValueChange.Remove(_statTokens[3]);
    }
    if (auto* equip = Game::Character::EquipSystem::EquipController::Instance())
        equip->OnRecordEquipped.Remove(_equipToken);
    if (auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorageIfReady()) {
        inventory->OnRecordUpdated.Remove(_inventoryTokens[0]);
        inventory->OnRecordDelete.Remove(_inventoryTokens[1]);
        inventory->OnStorageChanged.Remove(_inventoryTokens[2]);
    }
    _level = nullptr;
    _metrics = nullptr;
}

void OfferConditionSources::OnPlayerStart() {
    // Must come first: a repeated start would otherwise subscribe twice and overwrite the tokens
    // needed to remove the earlier subscriptions.
    Unbind();
    PlayerObject* player = PlayerObject::Instance();
    if (!player) return;
    _started = true;
    // Takes the player's own reference when it is set, otherwise looks for the component on the
    // player.
    _level = player->LevelController.Get() ? player->LevelController.Get()
                                           : player->GetComponent<Game::Player::PlayerLevelManager>();
    _metrics = player->Metrics.Get() ? player->Metrics.Get() : player->GetComponent<Game::Player::HumanoidMetrics>();
    if (auto* level = _level.Get()) {
        LevelEvent start(level->Level());
        Push(start);
        _levelToken = level->OnLevelChanged().Add(this, [this](std::int32_t value) {
            LevelEvent e(value);
            Push(e);
        });
    }
    if (auto* metrics = _metrics.Get()) {
        // One handler serves all four stats and rereads them all; the comparison for each value
        // decides which events go out.
        auto onStat = [this](Patterns::RangedFloat::RangedFloatValue&) { ReportStats(false); };
        _statTokens[0] = metrics->Hunger().OnValueChange.Add(this, onStat);
        _statTokens[1] = metrics->Thirst().OnValueChange.Add(this, onStat);
        _statTokens[2] = metrics->Health().OnValueChange.Add(this, onStat);
        _statTokens[3] = metrics->Energy().OnValueChange.Add(this, onStat);
        // Set before the forced report so that the first EnergyEvent carries no difference: at 80
        // it sends 80 - 80 = 0, not 80 - 0.
        _lastEnergy = metrics->Energy().Value();
        ReportStats(true);
    }
    if (auto* equip = Game::Character::EquipSystem::EquipController::Instance())
        _equipToken = equip->OnRecordEquipped.Add(
            this, [this](const Game::Inventory::ItemRecordPtr&, bool, const auto&) { ReportBag(false); });
    // Stands outside the check above, so a start without an equip controller still reports an
    // empty bag name.
    ReportBag(true);
    if (auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorageIfReady()) {
        _inventoryTokens[0] = inventory->OnRecordUpdated.Add(
            this, [this](const Game::Inventory::ItemRecordPtr&) { ReportInventory(false); });
        _inventoryTokens[1] = inventory->OnRecordDelete.Add(
            this, [this](const Game::Inventory::ItemRecordPtr&) { ReportInventory(false); });
        _inventoryTokens[2] = inventory->OnStorageChanged.Add(this, [this] { ReportInventory(false); });
    }
    ReportInventory(true);
    ReportDays(true);
}

void OfferConditionSources::OnFrame() {
    if (_started) ReportDays(false);
}

void OfferConditionSources::ReportStats(bool force) {
    auto* metrics = _metrics.Get();
    if (!metrics) return;
    const float food = metrics->Hunger().Value();
    const float water = metrics->Thirst().Value();
    const float health = metrics->Health().Value();
    const float energy = metrics->Energy().Value();
    if (Changed(_food, food, force)) {
        FoodEvent e(food);
        Push(e);
    }
    if (Changed(_water, water, force)) {
        WaterEvent e(water);
        Push(e);
    }
    if (Changed(_health, health, force)) {
        HealthEvent e{ConditionValue(health)};
        Push(e);
    }
    if (Changed(_energy, energy, force)) {
        // The difference is taken from the last energy sent, so small steps add up: after 80.9 was
        // sent, 80.5 and 80.1 stay silent, and 79.9 sends about -1. _lastEnergy must therefore
        // change only after the event is built.
        EnergyEvent e(energy, energy - _lastEnergy, "Player");
        _lastEnergy = energy;
        Push(e);
    }
    // Has its own stored value: with water at 30.9, food falling from 50.2 to 49.8 raises a
    // FoodEvent but not this one.
    const float lower = std::min(food, water);
    if (Changed(_foodOrWater, lower, force)) {
        FoodOrWaterEvent e(lower);
        Push(e);
    }
}

void OfferConditionSources::ReportBag(bool force) {
    std::string name;
    if (auto* equip = Game::Character::EquipSystem::EquipController::Instance())
        if (auto* model = equip->Model())
            if (auto record = model->GetEquippedRecord(Game::Character::EquipSystem::EquipReference::Backpack))
                name = record->Name();
    // An unset _bag means nothing was reported yet, which differs from a stored empty name, the
    // report that no bag is worn.
    if (!force && _bag && *_bag == name) return;
    _bag = name;
    IsBagEquippedEvent e(name);
    Push(e);
}

void OfferConditionSources::ReportInventory(bool force) {
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorageIfReady();
    // With no storage ready nothing is sent and the last answer is kept.
    if (!inventory) return;
    const bool full = !inventory->HasEmptySlot();
    if (!force && _full && *_full == full) return;
    _full = full;
    IsInventoryFullEvent e(full);
    Push(e);
}

void OfferConditionSources::ReportDays(bool force) {
    const Engine::TimeSpan since = Engine::DateTime::Now() - FirstLaunchController::FirstLaunchTime();
    // Counts full 24-hour spans, not midnights: 47 hours give 1. A clock set to before the first
    // launch gives 0, not a negative count.
    const std::int64_t days = since.Ticks() < 0 ? 0 : since.Ticks() / Engine::TimeSpan::TicksPerDay;
    if (!force && _days && *_days == days) return;
    _days = days;
    DaySinceRegistrationEvent e(static_cast<std::int32_t>(days));
    Push(e);
}

}  // namespace Scripts::Offers
