#pragma once
// State of the crafting screen and of the current place's process.
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Game::Craft {

enum class CraftStates : std::int32_t {
    None = 0,          // nothing selected, nothing running
    SelectRecipe = 1,  // a recipe is selected, nothing runs
    Progress = 2,      // a craft runs
    Take = 3,          // a craft is finished and its results wait
};

ENGINE_ENUM(CraftStates, "Game.Craft.CraftStates", None, SelectRecipe, Progress, Take);

}  // namespace Game::Craft
