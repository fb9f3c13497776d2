#pragma once
// The extractor's module: a workbench module with its own opening (its input and output storages and
// its screen come with the extractor).
#include "Game/Core/CraftSystem/Workbenches/WorkbenchModule.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Craft::Workbenches {

class AdvancedWorkbenchModule : public WorkbenchModule {};

ENGINE_TYPE(AdvancedWorkbenchModule, "Game.Craft.Workbenches.AdvancedWorkbenchModule").Base<WorkbenchModule>();

}  // namespace Game::Craft::Workbenches
