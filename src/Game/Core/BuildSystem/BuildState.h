#pragma once
// The state of a placement: new before its first check, on a valid or an invalid spot, or ended
// (placed, cancelled or turned off). Stored as a byte.
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Game::BuildSystem {

enum class BuildState : std::uint8_t {
    Default = 0,
    Active = 1,
    Error = 2,
    Builded = 3,
};

ENGINE_ENUM(BuildState, "Game.BuildSystem.BuildState", Default, Active, Error, Builded);

}  // namespace Game::BuildSystem
