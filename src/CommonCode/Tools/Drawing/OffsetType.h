#pragma once
// How a trajectory drawer takes its points: `Global` turns them into the drawer's own local
// coordinates; the others use them as they are.
#include "engine/types/TypeRegistry.h"

namespace Tools::Drawing {

enum class OffsetType { Global = 0, Local = 1, TargetLocal = 2, TargetLocalPositionSyncType = 3 };

ENGINE_ENUM(OffsetType, "Tools.Drawing.OffsetType", Global, Local, TargetLocal, TargetLocalPositionSyncType);

}  // namespace Tools::Drawing
