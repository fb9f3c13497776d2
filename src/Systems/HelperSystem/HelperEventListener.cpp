/*
 * Turns signals from screens, interaction, inventory, crafting, equipment, levelling and building
 * into a duplicate-free list of events that can be queried through IsReceived or RecievedEvents.
 * OnEnable subscribes the handlers and keeps their tokens, and OnDisable uses those tokens to
 * unsubscribe. Handlers for states that can end go through Set, which adds or removes an event.
 * Handlers for things that simply happen call AddEvent, so their events stay until RemoveEvent or
 * Clean. CheckStats polls the player's metrics instead of waiting for a signal.
 */
#include "Systems/HelperSystem/HelperEventListener.h"

#include <algorithm>
#include <string>

#include "Architecture/Core/View/UIController.h"
#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Character/Player/HumanoidMetrics.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/BuildSystem/BuildObjectComponent.h"
#include "Game/Core/BuildSystem/ConstructController.h"
#include "Game/Core/BuildSystem/UI/BuildMenuUIController.h"
#include "Game/Core/CraftSystem/CraftModel.h"
#include "Game/Core/CraftSystem/UI/CraftingMenuUIController.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchModule.h"
#include "Game/Core/Interaction/InteractionController.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/GlobalMap/GlobalMapUIController.h"
#include "Game/Shop/ShopMenuUIController.h"
#include "Game/UI/CraftCheckUIController.h"
#include "Game/UI/HudMenuUIController.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"
#include "engine/types/ValueText.h"

namespace HelperSystem {

using Data::HelperEventType;

void HelperEventListener::AddEvent(HelperEventType recievedEvent) {
    // The check keeps the list free of duplicates, so a stat that stays low over many CheckStats
    // calls does not make it grow.
    if (!IsReceived(recievedEvent)) _recievedEvents.push_back(recievedEvent);
}

// Removing an event that is not held changes nothing, so Set can pass on a false state without
// checking first.
void HelperEventListener::RemoveEvent(HelperEventType eventType) { std::erase(_recievedEvents, eventType); }

bool HelperEventListener::IsReceived(HelperEventType eventType) const {
    return std::find(_recievedEvents.begin(), _recievedEvents.end(), eventType) != _recievedEvents.end();
}

void HelperEventListener::CheckStats() {
    auto* player = Game::Player::PlayerObject::Instance();
    auto* metrics = player ? player->Metrics.Get() : nullptr;
    // Without a player or its metrics no stat is judged, and events already held stay as they are.
    if (!metrics) return;
    // The value is compared as a fraction: 0.2 counts as low, 0.21 does not. Recovery does not
    // take the event away, because this method only adds.
    if (metrics->Hunger().Percents() <= STATS_LOW_PERCENT) AddEvent(HelperEventType::StatsLowFood);
    if (metrics->IsCriticalHealth()) AddEvent(HelperEventType::StatsLowHealth);
    if (metrics->Thirst().Percents() <= STATS_LOW_PERCENT) AddEvent(HelperEventType::StatsLowWater);
}

void HelperEventListener::OnUIActivate(Architecture::Core::View::UIController* controller, bool state) {
    if (!controller) return;
    // The casts form one else-if chain, so a call changes at most one event.
    if (dynamic_cast<Scripts::Game::Core::BuildSystem::UI::BuildMenuUIController*>(controller))
        Set(HelperEventType::InterfaceBuildOpened, state);
    else if (dynamic_cast<Game::UI::HudMenuUIController*>(controller))
        Set(HelperEventType::InterfaceHudOpen, state);
    else if (dynamic_cast<Game::Craft::UI::CraftingMenuUIController*>(controller))
        Set(HelperEventType::InterfaceCraftOpen, state);
    else if (dynamic_cast<Game::UI::InventoryMenuUIController*>(controller))
        Set(HelperEventType::InterfaceInventoryOpen, state);
    else if (dynamic_cast<Game::GlobalMap::GlobalMapUIController*>(controller))
        Set(HelperEventType::OpenMap, state);
    else if (dynamic_cast<::ShopMenuUIController*>(controller))
        Set(HelperEventType::InterfaceStoreOpen, state);
}

void HelperEventListener::OnTargetChanged(Game::Interaction::InteractableModule* target) {
    // Going straight from one target to another passes a non-null pointer again, which leaves the
    // held event untouched.
    Set(HelperEventType::AbleToInteract, target != nullptr);
}

void HelperEventListener::OnInventoryRecord(const Game::Inventory::ItemRecordPtr& record) {
    auto inventory = inventory_.lock();
    // Records that carry another storage's handler id say nothing about the player's inventory and
    // are ignored.
    if (!record || !inventory || record->HandlerId() != inventory->HandlerId()) return;
    // The answer comes from all the rows, not from the reported record: with two weapons held,
    // losing one must leave the event set.
    const auto records = inventory->AllRecords();
    const bool equipable = std::any_of(records.begin(), records.end(), [](const Game::Inventory::ItemRecordPtr& r) {
        const auto type = Game::Constants::BalanceConverter::ToItemType(r->Id());
        return type == Game::Constants::ItemTypes::Armour || type == Game::Constants::ItemTypes::Weapon;
    });
    Set(HelperEventType::InventoryHasEquipableItem, equipable);
}

void HelperEventListener::OnCraftInfoSet(bool state) { Set(HelperEventType::CraftItemSelected, state); }

void HelperEventListener::OnRecordEquipped(const Game::Inventory::ItemRecordPtr& /*record*/, bool state,
                                           const std::shared_ptr<Game::DataBase::Classes::IEquipBalance>& balance) {
    // The cast gives null both for a null balance and for one that is not a Weapon, so equipping
    // armour leaves the weapon events alone.
    auto weapon = std::dynamic_pointer_cast<Game::DataBase::Classes::Weapon>(balance);
    if (!weapon) return;
    using Game::Character::PlayerAttack::AttackType;
    switch (weapon->AttackType()) {
        // Melee and Spear share one event, so taking off either kind clears it.
        case AttackType::Melee:
        case AttackType::Spear: Set(HelperEventType::EquipMeleeWeapon, state); break;
        case AttackType::Bow: Set(HelperEventType::WeaponBowEquiped, state); break;
        case AttackType::Fishing: Set(HelperEventType::WeaponFishingRodEquiped, state); break;
        case AttackType::Bucket: Set(HelperEventType::WeaponBucketEquiped, state); break;
        default: break;
    }
}

void HelperEventListener::OnLevelUp(float level) {
    Engine::Debug::Log("[HelperListener] OnLevelUpHandler " + Engine::ValueText::FloatText(level), this);
    // The cast drops the fraction, so 3.0 and 3.7 both select LevelUp3. Level 6 matches no case
    // and adds just PlayerLevelUp below.
    switch (static_cast<int>(level)) {
        case 2: AddEvent(HelperEventType::LevelUp2); break;
        case 3: AddEvent(HelperEventType::LevelUp3); break;
        case 4: AddEvent(HelperEventType::LevelUp4); break;
        case 5: AddEvent(HelperEventType::LevelUp5); break;
        default: break;
    }
    AddEvent(HelperEventType::PlayerLevelUp);
}

void HelperEventListener::OnStructurePlaced(std::shared_ptr<Game::BuildSystem::PlacingData> data) {
    // The data, its part and the part's entity are checked in turn, so a placement lacking one of
    // them adds nothing.
    auto* part = data ? data->BuildObject.Get() : nullptr;
    auto* entity = part ? part->Entity() : nullptr;
    if (entity && entity->Get<Game::Craft::Workbenches::WorkbenchModule>()) AddEvent(HelperEventType::WorkbenchBuilt);
}

void HelperEventListener::OnEnable() {
    uiToken_ = Architecture::Core::View::UIController::OnActivateHandler.Add(this, &HelperEventListener::OnUIActivate);
    targetToken_ =
        Game::Interaction::InteractionController::OnTargetChanged().Add(this, &HelperEventListener::OnTargetChanged);
    // If there is no inventory at this moment, inventory_ stays empty and its two signals are not
    // connected. The weak pointer keeps this listener from prolonging the storage's life.
    if (auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage()) {
        inventory_ = inventory;
        updatedToken_ = inventory->OnRecordUpdated.Add(this, &HelperEventListener::OnInventoryRecord);
        deleteToken_ = inventory->OnRecordDelete.Add(this, &HelperEventListener::OnInventoryRecord);
    }
    craftInfoToken_ =
        Game::UI::CraftCheckUIController::OnCraftInfoSet().Add(this, &HelperEventListener::OnCraftInfoSet);
    craftToken_ =
        Game::Craft::CraftModel::OnCraftComplete().Add(this, [this] { AddEvent(HelperEventType::CraftFinished); });
    if (auto* equipment = Game::Character::EquipSystem::EquipController::Instance()) {
        equipment_ = equipment;
        equipToken_ = equipment->OnRecordEquipped.Add(this, &HelperEventListener::OnRecordEquipped);
    }
    levelToken_ = Game::Player::PlayerLevelManager::OnLevelUp().Add(this, &HelperEventListener::OnLevelUp);
    placedToken_ =
        Game::BuildSystem::ConstructController::OnStructurePlaced().Add(this, &HelperEventListener::OnStructurePlaced);
}

// Ends the subscriptions but leaves the collected events in place, so they are still held after
// the component is enabled again.
void HelperEventListener::OnDisable() {
    Architecture::Core::View::UIController::OnActivateHandler.Remove(uiToken_);
    Game::Interaction::InteractionController::OnTargetChanged().Remove(targetToken_);
    // The lock has to come before the reset below, which drops the way back to the storage. A
    // storage that is already gone needs no removal.
    if (auto inventory = inventory_.lock()) {
        inventory->OnRecordUpdated.Remove(updatedToken_);
        inventory->OnRecordDelete.Remove(deleteToken_);
    }
    inventory_.reset();
    Game::UI::CraftCheckUIController::OnCraftInfoSet().Remove(craftInfoToken_);
    Game::Craft::CraftModel::OnCraftComplete().Remove(craftToken_);
    // The reference is held as a plain Component, so the cast is needed to reach OnRecordEquipped;
    // an empty reference gives null and skips the removal.
    if (auto* equipment = dynamic_cast<Game::Character::EquipSystem::EquipController*>(equipment_.Get()))
        equipment->OnRecordEquipped.Remove(equipToken_);
    equipment_ = nullptr;
    Game::Player::PlayerLevelManager::OnLevelUp().Remove(levelToken_);
    Game::BuildSystem::ConstructController::OnStructurePlaced().Remove(placedToken_);
}

ENGINE_TYPE(HelperEventListener, "HelperSystem.HelperEventListener").Base<Engine::Component>();

}  // namespace HelperSystem
