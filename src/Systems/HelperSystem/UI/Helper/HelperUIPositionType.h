#pragma once
// Which hint view presents a row.
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace UI::Helper {

enum class HelperUIPositionType : std::int32_t { TopCenter = 0, BottomLeft = 1, TopLeft = 2 };

ENGINE_ENUM(HelperUIPositionType, "UI.Helper.HelperUIPositionType", TopCenter, BottomLeft, TopLeft);

}  // namespace UI::Helper
