/*
 * Adds an equipment place, a durability and an attack kind to the base record. The place and the
 * durability are also answered through IEquipBalance, while the attack kind is reached through the
 * class itself or by its registered name.
 */
#pragma once
// Design record assembled from `UltimateData` rows. Weapon or tool: its equipment place, full durability and attack
// kind.
#include <cstdint>
#include <string>

#include "Game/Core/DataBase/Classes/BalanceBase.h"
#include "Game/Core/DataBase/Classes/IEquipBalance.h"
#include "Game/Character/Player/Attack/AttackType.h"
#include "Game/Character/EquipSystem/EquipReference.h"
#include "engine/types/TypeRegistry.h"

namespace Game::DataBase::Classes {

class Weapon : public BalanceBase, public IEquipBalance {
public:
    Game::Character::EquipSystem::EquipReference EquipReference() const override { return equipReference_; }
    void SetEquipReference(Game::Character::EquipSystem::EquipReference value) override { equipReference_ = value; }
    // The design value of this weapon type; the wear of a single stack is kept in ItemRecord,
    // which has a durability of its own.
    std::int32_t Durability() const override { return durability_; }
    void SetDurability(std::int32_t value) override { durability_ = value; }
    Game::Character::PlayerAttack::AttackType AttackType() const { return attackType_; }
    void SetAttackType(Game::Character::PlayerAttack::AttackType value) { attackType_ = value; }

    std::string ToString() const override;

private:
    // A fresh record starts with no place, durability 0 and no attack kind.
    Game::Character::EquipSystem::EquipReference equipReference_ = Game::Character::EquipSystem::EquipReference::None;
    std::int32_t durability_ = 0;
    Game::Character::PlayerAttack::AttackType attackType_ = Game::Character::PlayerAttack::AttackType::Null;
};

// A new field needs an entry here as well, or access by name does not find it.
ENGINE_TYPE(Weapon, "Game.DataBase.Classes.Weapon")
    .Base<BalanceBase>()
    .Implements<IEquipBalance>()
    .Property("EquipReference", &Weapon::EquipReference, &Weapon::SetEquipReference)
    .Property("Durability", &Weapon::Durability, &Weapon::SetDurability)
    .Property("AttackType", &Weapon::AttackType, &Weapon::SetAttackType);

}  // namespace Game::DataBase::Classes
