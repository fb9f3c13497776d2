#pragma once
// Design row of the level curve (table "LevelDot"): the experience `Value` at which `Level` is reached.
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Game::Player {

struct LevelDot {
    std::int32_t Level = 0;
    float Value = 0.0f;

    LevelDot() = default;
    LevelDot(std::int32_t level, float value) : Level(level), Value(value) {}
};

ENGINE_TYPE(LevelDot, "Game.Player.LevelDot").Field("Level", &LevelDot::Level).Field("Value", &LevelDot::Value);

}  // namespace Game::Player
