#pragma once
// The player's equipment: the item storage of handler id 1 (an equipped item sits in the slot of its
// EquipReference) and the design records of equipment items. A scene model of the game scene.
//
// - EquipStorage(): the cached storage; else the registry's storage of handler id 1; else a new one
//   of 20 slots with CanEquip as add filter and CanSwap as swap filter, registered. Null (with an
//   error) while the scene has no storage registry; nothing is cached then.
// - GetEquipBalance(record): the Supply (type 7), Weapon (3) or Armour (2) design record of the item;
//   any other type gives null silently; a missing record of those types logs the GameException
//   "Missing IEquipable balance: " + the record's text and gives null.
// - CanEquip(record): it has an equipment record. CanSwap(a, b): both have one, of the same place.
// - GetSupplyBalance(itemId): the Supply design record of that id, or null.
// - IsEquipped(place) / GetEquipped(place): an equipped row without an equipment record logs the error
//   "Not equipable equipped. " + name + " " + id and answers false / null; else whether / the first
//   equipped row of that place. GetEquippedRecord(place): the same without the test.
#include <cstdint>
#include <memory>

#include "Architecture/Core/Model/ModelMono.h"
#include "Game/Constants/BalanceDataService.h"
#include "Game/Character/EquipSystem/EquipReference.h"
#include "Game/Core/DataBase/Classes/IEquipBalance.h"
#include "Game/Core/DataBase/Classes/Supply.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Character::EquipSystem {

class EquipModel : public Architecture::Core::Model::ModelMono {
public:
    using StoragePtr = std::shared_ptr<Game::Inventory::ItemStorage>;
    using BalancePtr = std::shared_ptr<Game::DataBase::Classes::IEquipBalance>;

    static constexpr std::int32_t EquipHandlerId = 1;
    static constexpr std::int32_t EquipSlotsCount = 20;

    StoragePtr EquipStorage();
    // The design data of the moment (null before it is open).
    static std::shared_ptr<Game::Constants::BalanceDataService> BalanceDataService();
    // The player's inventory (PlayerStorageManager::InventoryStorage).
    static StoragePtr InventoryStorage();

    BalancePtr GetEquipBalance(const Game::Inventory::ItemRecordPtr& record) const;
    bool CanEquip(const Game::Inventory::ItemRecordPtr& record) const;
    bool CanSwap(const Game::Inventory::ItemRecordPtr& record1, const Game::Inventory::ItemRecordPtr& record2) const;
    std::shared_ptr<Game::DataBase::Classes::Supply> GetSupplyBalance(std::int32_t itemId) const;
    bool IsEquipped(Game::Character::EquipSystem::EquipReference reference);
    Game::Inventory::ItemRecordPtr GetEquipped(Game::Character::EquipSystem::EquipReference reference);
    Game::Inventory::ItemRecordPtr GetEquippedRecord(Game::Character::EquipSystem::EquipReference reference);

private:
    // The first equipped row of that place; `checked`: a row without an equipment record is logged
    // and the answer is null.
    Game::Inventory::ItemRecordPtr FirstOf(Game::Character::EquipSystem::EquipReference reference, bool checked);

    StoragePtr _equipStorage;
};

ENGINE_TYPE(EquipModel, "Game.Character.EquipSystem.EquipModel").Base<Architecture::Core::Model::ModelMono>();

}  // namespace Game::Character::EquipSystem
