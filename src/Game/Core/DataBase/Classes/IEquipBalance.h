#pragma once
#include <cstdint>

#include "Game/Character/EquipSystem/EquipReference.h"
#include "engine/types/TypeRegistry.h"

namespace Game::DataBase::Classes {

// Design record of an equipable item: its equipment place and full durability.
class IEquipBalance {
public:
    virtual ~IEquipBalance() = default;
    virtual Game::Character::EquipSystem::EquipReference EquipReference() const = 0;
    virtual void SetEquipReference(Game::Character::EquipSystem::EquipReference value) = 0;
    virtual std::int32_t Durability() const = 0;
    virtual void SetDurability(std::int32_t value) = 0;
};

ENGINE_INTERFACE(IEquipBalance, "Game.DataBase.Classes.IEquipBalance");

}  // namespace Game::DataBase::Classes
