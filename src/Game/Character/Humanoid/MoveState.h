#pragma once
// The movement state that comes with movement input (shared by the player, creatures and the attack
// code). None means "nothing forced" where a forced state is read (MovingBehaviour::ForceState).
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Game::Character::Humanoid {

enum class MoveState : std::int32_t {
    None = -10,
    Dead = -3,
    Lay = -2,
    Crouch = -1,
    Walk = 0,
    Run = 1,
    Jump = 2,
    Swim = 3,
};

ENGINE_ENUM(MoveState, "Game.Character.Humanoid.MoveState", None, Dead, Lay, Crouch, Walk, Run, Jump, Swim);

}  // namespace Game::Character::Humanoid
