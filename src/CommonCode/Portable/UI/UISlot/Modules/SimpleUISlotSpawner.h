#pragma once
// The spawner of simple UI slots.
#include "CommonCode/Portable/UI/UISlot/Modules/SpawnerMono.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"

namespace Patterns::Portable::UI::UISlot::Modules {

class SimpleUISlotSpawner : public SpawnerMono<SimpleUISlot> {};

}  // namespace Patterns::Portable::UI::UISlot::Modules
