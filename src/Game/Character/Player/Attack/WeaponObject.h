#pragma once
// The component on a weapon model (its shell spawn point, muzzle flash and swing trail). Only the
// type exists so far: the equipment view keeps the shown model's one.
#include "engine/core/Component.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Character::PlayerAttack {

class WeaponObject : public ::Engine::Component {};

ENGINE_TYPE(WeaponObject, "Game.Character.PlayerAttack.WeaponObject");

}  // namespace Game::Character::PlayerAttack
