/*
 * Adds an attack kind, an equipment place, a durability and an interaction value to the base
 * record. The values are stored as given, and the registration at the end makes them reachable by
 * name together with what the base registers.
 */
#pragma once
// Design record assembled from `UltimateData` rows. Supply (ammunition and the like) of the weapons of one attack kind.
#include <cstdint>
#include <string>

#include "Game/Core/DataBase/Classes/BalanceBase.h"
#include "Game/Core/DataBase/Classes/IEquipBalance.h"
#include "Game/Character/Player/Attack/AttackType.h"
#include "Game/Character/EquipSystem/EquipReference.h"
#include "engine/types/TypeRegistry.h"

namespace Game::DataBase::Classes {

class Supply : public BalanceBase, public IEquipBalance {
public:
    // Method and enum share the name AttackType, so the enum is written with its full namespace
    // throughout the class; the same holds for EquipReference.
    Game::Character::PlayerAttack::AttackType AttackType() const { return attackType_; }
    void SetAttackType(Game::Character::PlayerAttack::AttackType value) { attackType_ = value; }
    Game::Character::EquipSystem::EquipReference EquipReference() const override { return equipReference_; }
    void SetEquipReference(Game::Character::EquipSystem::EquipReference value) override { equipReference_ = value; }
    std::int32_t Durability() const override { return durability_; }
    void SetDurability(std::int32_t value) override { durability_ = value; }
    float InteractDiscrease() const { return interactDiscrease_; }
    void SetInteractDiscrease(float value) { interactDiscrease_ = value; }

    std::string ToString() const override;

private:
    // Null until a value is set, so a record whose row gives no attack kind can be told from one
    // that has it.
    Game::Character::PlayerAttack::AttackType attackType_ = Game::Character::PlayerAttack::AttackType::Null;
    // None until set: a fresh supply names no equipment place.
    Game::Character::EquipSystem::EquipReference equipReference_ = Game::Character::EquipSystem::EquipReference::None;
    std::int32_t durability_ = 0;
    float interactDiscrease_ = 0.0f;
};

// IEquipBalance is registered beside the base, so the registry knows both sides of the
// inheritance.
ENGINE_TYPE(Supply, "Game.DataBase.Classes.Supply")
    .Base<BalanceBase>()
    .Implements<IEquipBalance>()
    .Property("AttackType", &Supply::AttackType, &Supply::SetAttackType)
    .Property("EquipReference", &Supply::EquipReference, &Supply::SetEquipReference)
    .Property("Durability", &Supply::Durability, &Supply::SetDurability)
    .Property("InteractDiscrease", &Supply::InteractDiscrease, &Supply::SetInteractDiscrease);

}  // namespace Game::DataBase::Classes
