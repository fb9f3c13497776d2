/*
 * Draws the fishing line through an optional line renderer and leaves throwing, hits and rotation
 * to the inherited RigidbodyShellBehaviour.
 */
#include "Game/Shells/CorkBehaviour.h"

#include "engine/types/TypeRegistry.h"

namespace Game {

ENGINE_TYPE(CorkBehaviour, "Game.CorkBehaviour").Base<RigidbodyShellBehaviour>();

void CorkBehaviour::LineSetActive(const std::vector<Engine::Vector3>& position) {
    Engine::LineRenderer* line = _lineRenderer.Get();
    if (!line) return;
    line->SetEnabled(!position.empty());
    line->SetPositions(position);
}

}  // namespace Game
