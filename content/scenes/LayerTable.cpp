#include "LayerTable.h"

#include "engine/core/LayerMask.h"

namespace Content::Scenes {

void LayerTable::Register() { Engine::LayerMask::SetLayerName(Outline, "Outline"); }

}  // namespace Content::Scenes
