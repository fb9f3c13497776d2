/*
 * Holds the values of one wearable item and exposes them to the type registry by name. Place and
 * durability are reached through IEquipBalance, so code that handles equipment in general needs no
 * knowledge of this class, while run speed and bonus slots are reached on Armour itself. A record
 * starts with neutral defaults and is filled through its setters.
 */
#pragma once
// Design record assembled from `UltimateData` rows. Armour piece or backpack: its place, durability, run speed and the
// extra slots while worn.
#include <cstdint>
#include <string>

#include "Game/Core/DataBase/Classes/BalanceBase.h"
#include "Game/Core/DataBase/Classes/IEquipBalance.h"
#include "Game/Character/EquipSystem/EquipReference.h"
#include "engine/types/TypeRegistry.h"

namespace Game::DataBase::Classes {

class Armour : public BalanceBase, public IEquipBalance {
public:
    // The method has the same name as the enum type, so inside this class the type has to be
    // written with its full namespace.
    Game::Character::EquipSystem::EquipReference EquipReference() const override { return equipReference_; }
    void SetEquipReference(Game::Character::EquipSystem::EquipReference value) override { equipReference_ = value; }
    std::int32_t Durability() const override { return durability_; }
    void SetDurability(std::int32_t value) override { durability_ = value; }
    float RunSpeed() const { return runSpeed_; }
    void SetRunSpeed(float value) { runSpeed_ = value; }
    std::int32_t BonusInventorySlots() const { return bonusInventorySlots_; }
    void SetBonusInventorySlots(std::int32_t value) { bonusInventorySlots_ = value; }
    std::int32_t BonusQuickSlots() const { return bonusQuickSlots_; }
    void SetBonusQuickSlots(std::int32_t value) { bonusQuickSlots_ = value; }

    std::string ToString() const override;

private:
    // A record whose place was not set reads as None, not as some real equipment place.
    Game::Character::EquipSystem::EquipReference equipReference_ = Game::Character::EquipSystem::EquipReference::None;
    std::int32_t durability_ = 0;
    float runSpeed_ = 0.0f;
    std::int32_t bonusInventorySlots_ = 0;
    std::int32_t bonusQuickSlots_ = 0;
};

// The strings are the names under which the registry offers each getter and setter pair; renaming
// a method leaves them as they are.
ENGINE_TYPE(Armour, "Game.DataBase.Classes.Armour")
    .Base<BalanceBase>()
    .Implements<IEquipBalance>()
    .Property("EquipReference", &Armour::EquipReference, &Armour::SetEquipReference)
    .Property("Durability", &Armour::Durability, &Armour::SetDurability)
    .Property("RunSpeed", &Armour::RunSpeed, &Armour::SetRunSpeed)
    .Property("BonusInventorySlots", &Armour::BonusInventorySlots, &Armour::SetBonusInventorySlots)
    .Property("BonusQuickSlots", &Armour::BonusQuickSlots, &Armour::SetBonusQuickSlots);

}  // namespace Game::DataBase::Classes
