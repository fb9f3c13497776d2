#pragma once
// The types of crafting place: the values of every WorkbenchType field (design rows, workbenches).
// Null is crafting by hand; OmniPurpose holds the construction recipes the build menus list.
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Game::Craft::Workbenches {

enum class Workbench : std::int32_t {
    Null = 0,
    WorkTable = 1,
    CookingFire = 2,
    StoneCutter = 3,
    Smithy = 4,
    WeaverTable = 5,
    OmniPurpose = 6,
    Well = 7,
    Fire = 8,
};

ENGINE_ENUM(Workbench, "Game.Craft.Workbenches.Workbench", Null, WorkTable, CookingFire, StoneCutter, Smithy,
            WeaverTable, OmniPurpose, Well, Fire);

}  // namespace Game::Craft::Workbenches
