/*
 * Gives layers 8 and 31 the names that lookups by name rely on.
 */
#include "LayerTable.h"

#include "engine/core/LayerMask.h"

namespace Content::Scenes {

void LayerTable::Register() {
    Engine::LayerMask::SetLayerName(Outline, "Outline");
    Engine::LayerMask::SetLayerName(Ground, "Ground");
}

}  // namespace Content::Scenes
