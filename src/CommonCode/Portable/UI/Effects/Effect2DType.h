#pragma once
#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::UI::Effects {

enum class Effect2DType { MoveIcon = 0, PickupProgress = 1 };

}  // namespace Patterns::Portable::UI::Effects
