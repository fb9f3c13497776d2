#pragma once
// Which hands an IK pass drives, as flags.
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Game::Character::IK {

enum class Hands : std::uint8_t { None = 0, Right = 1, Left = 2, Both = 3 };

constexpr bool HasHand(Hands set, Hands hand) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(hand)) != 0;
}

ENGINE_ENUM(Hands, "Game.Character.IK.Hands", None, Right, Left, Both);

}  // namespace Game::Character::IK
