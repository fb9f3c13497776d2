/*
 * Draws the trip and moves its boat, with the position derived from the trip's progress and not
 * from the agent's own steering. Activation stores the boat that later updates use, while the trip
 * itself is read from the manager each time.
 */
#include "Game/GlobalMap/PathVisualController.h"

#include <cmath>

#include "Game/Modules/GameInteractables/BoatComponent.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/types/TypeRegistry.h"

namespace Game::GlobalMap {

void PathVisualController::SetActive(bool state, BoatComponent* boat) {
    // Hiding keeps the stored boat, and the update below still places it if the manager holds a
    // trip.
    if (state) _boat = boat;
    ShowLine(state);
    UpdateController();
}

void PathVisualController::ShowLine(bool state) {
    if (Engine::LineRenderer* line = _line.Get()) line->SetEnabled(state);
}

void PathVisualController::UpdateController() {
    PathManager* manager = Entity();
    const PathData* data = manager ? manager->Data() : nullptr;
    if (!data) return;
    BoatComponent* boat = _boat.Get();
    if (!boat) {
        Engine::Debug::LogException("Null boat exception", "NullReferenceException", this);
        return;
    }
    // This return comes before the line is touched, so an inactive boat also leaves the old path
    // points in place.
    if (!boat->Owner()->ActiveInHierarchy()) return;
    if (Engine::LineRenderer* line = _line.Get()) line->SetPositions(data->Path);
    const Engine::Vector3 position = data->EvaluetePosition(data->Progress());
    if (_material) {
        const Engine::NavMeshAgent* agent = boat->_agent.Get();
        // 250 units left give a horizontal scale of 2.5; without an agent the scale becomes 0.
        const float remaining = agent ? agent->RemainingDistance() : 0.0f;
        // While the agent's path is pending its distance is unknown: the dashes stay as they are.
        if (std::isfinite(remaining)) _material->SetMainTextureScale(Engine::Vector2(remaining / TilingDistance, 1.0f));
    }
    boat->NavMeshMovePosition(position);
}

ENGINE_TYPE(PathVisualController, "Game.GlobalMap.PathVisualController")
    .Base<Patterns::Modularity::SerializableMonoModule>();

}  // namespace Game::GlobalMap
