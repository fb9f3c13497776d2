/*
 * Registers the renderer type and makes both ways of reading points back throw, so a caller cannot
 * take the unstored points for an empty line.
 */
#include "CommonCode/Tools/Meshes/UltimateLineRenderer.h"

#include "Architecture/Common/Exceptions.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Meshes {

ENGINE_TYPE(UltimateLineRenderer, "Tools.Meshes.UltimateLineRenderer").Base<Engine::Renderer>();

Engine::Vector3 UltimateLineRenderer::GetPosition(int /*index*/) const {
    throw Architecture::NotImplementedException("Not Implemented");
}

// Throws before touching the caller's vector.
int UltimateLineRenderer::GetPositions(std::vector<Engine::Vector3>& /*positions*/) const {
    throw Architecture::NotImplementedException("Not Implemented");
}

}  // namespace Tools::Meshes
