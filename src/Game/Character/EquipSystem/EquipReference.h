#pragma once
// Equipment places; also the slot number of an equipped item in the equipment storage. Design rows
// store it by member name.
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Game::Character::EquipSystem {

enum class EquipReference : std::int32_t {
    None = 0,
    Weapon = 1,
    Head = 2,
    Hands = 3,
    Shoes = 4,
    Chest = 5,
    Legs = 6,
    Supply = 7,
    Backpack = 8,
};

ENGINE_ENUM(EquipReference, "Game.Character.EquipSystem.EquipReference", None, Weapon, Head, Hands, Shoes, Chest, Legs,
            Supply, Backpack);

}  // namespace Game::Character::EquipSystem
