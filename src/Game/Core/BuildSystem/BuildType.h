#pragma once
// The kinds of construction parts. Stored as a byte; the two seasonal kinds sit at 100 and 200.
#include <cstdint>
#include <string>

#include "engine/types/TypeRegistry.h"

namespace Game::BuildSystem {

enum class BuildType : std::uint8_t {
    Null = 0,
    Foundation = 1,
    Floor = 2,
    Wall = 3,
    Stairs = 4,
    Pole = 5,
    Roof = 6,
    FarmFence = 100,
    XmasBall = 200,
};

ENGINE_ENUM(BuildType, "Game.BuildSystem.BuildType", Null, Foundation, Floor, Wall, Stairs, Pole, Roof, FarmFence,
            XmasBall);

// The member name; a value outside the list gives its number.
inline std::string BuildTypeName(BuildType type) { return Engine::TypeRegistry::EnumName(type); }

}  // namespace Game::BuildSystem
