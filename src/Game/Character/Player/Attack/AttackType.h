#pragma once
// Kinds of weapons and tools: picks the attack state, supplies and animations. Design rows store it
// by member name.
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Game::Character::PlayerAttack {

enum class AttackType : std::int32_t {
    Null = 0,
    Melee = 1,
    Bow = 2,
    Fishing = 3,
    Spear = 4,
    Torch = 5,
    Bucket = 6,
    BuildMenuOpener = 7,
    Crossbow = 8,
    ShootOneHand = 9,
    Pickaxe = 10,
};

ENGINE_ENUM(AttackType, "Game.Character.PlayerAttack.AttackType", Null, Melee, Bow, Fishing, Spear, Torch, Bucket,
            BuildMenuOpener, Crossbow, ShootOneHand, Pickaxe);

}  // namespace Game::Character::PlayerAttack
