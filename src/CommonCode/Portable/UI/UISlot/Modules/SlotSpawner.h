#pragma once
// The spawner of UI slots.
#include "CommonCode/Portable/UI/UISlot/Modules/SpawnerMono.h"
#include "CommonCode/Portable/UI/UISlot/UIModulesHandler.h"

namespace Patterns::Portable::UI::UISlot::Modules {

class SlotSpawner : public SpawnerMono<UIModulesHandler> {};

}  // namespace Patterns::Portable::UI::UISlot::Modules
