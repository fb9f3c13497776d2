#pragma once
// The answer of the crafting checks (CraftModel::CanCraft). No is defined and never produced.
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Game::Craft {

enum class CanCraftResult : std::int32_t {
    No = -1,
    Yes = 0,
    ResourceLack = 1,
    Workbench = 2,  // the wrong type of crafting place
    PlayerLevel = 3,
    NotCraft = 4,  // the recipe has no ingredients
    WorkbenchLevel = 5,
};

ENGINE_ENUM(CanCraftResult, "Game.Craft.CanCraftResult", No, Yes, ResourceLack, Workbench, PlayerLevel, NotCraft,
            WorkbenchLevel);

}  // namespace Game::Craft
