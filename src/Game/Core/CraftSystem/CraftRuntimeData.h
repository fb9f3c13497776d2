#pragma once
// A copy of the crafting model's state, handed whole to the checks and to the start operations.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Game/Core/CraftSystem/CraftStates.h"
#include "Game/Core/DataBase/Classes/CraftPivot.h"
#include "Game/Core/DataBase/Classes/CraftRecord.h"

namespace Game::Craft {

using CraftPivots = std::vector<std::shared_ptr<Game::DataBase::Classes::CraftPivot>>;
using CraftRecords = std::vector<std::shared_ptr<Game::DataBase::Classes::CraftRecord>>;

struct CraftRuntimeData {
    CraftStates State = CraftStates::None;
    std::int32_t WorkbenchType = 0;   // a Workbenches::Workbench value; 0 by hand
    std::int32_t WorkbenchLevel = 0;  // 0 by hand
    std::int32_t Multiplier = 0;      // 1 to 10
    std::int32_t SourceLevel = 0;     // the player level the checks use
    CraftPivots AvailableRecipes;     // the recipe rows of the current place's type
    // The selected recipe group: its result rows (none: nothing selected; empty: an empty group).
    std::optional<CraftPivots> SelectedRecipeId;
    std::optional<CraftRecords> Records;  // the ingredient rows of the selected recipe
    float Time = 0.0f;                    // seconds of one craft of the selected recipe
};

}  // namespace Game::Craft
