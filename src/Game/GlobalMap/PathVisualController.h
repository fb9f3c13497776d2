#pragma once
// The look of a trip (a logic component of `PathManager`): the path line and the boat's placement.
//
// - `SetActive(state, boat)`: activating takes the boat; the line is shown or hidden and one update
//   runs.
// - `UpdateController()`: with a trip: without a boat the exception "Null boat exception" is logged;
//   with the boat's object inactive nothing happens. Otherwise the line takes the path's points, the
//   material's horizontal tiling becomes the agent's remaining distance / 100 (vertical 1), and the
//   boat is moved to `EvaluetePosition(Progress)` (`NavMeshMovePosition`).
// - `HideLine()`: hides the line.
#include "CommonCode/Patterns/Modularity/LogicComponent.h"
#include "Game/GlobalMap/PathManager.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Game::GlobalMap {

class PathVisualController : public Patterns::Modularity::LogicComponent<PathManager> {
public:
    using BoatComponent = Game::Interaction::GameInteractables::BoatComponent;

    static constexpr float TilingDistance = 100.0f;

    // Scene data.
    Engine::Ref<Engine::LineRenderer> _line;
    Engine::MaterialPtr _material;

    BoatComponent* Boat() const { return _boat.Get(); }

    void SetActive(bool state, BoatComponent* boat);
    void UpdateController();
    void HideLine() { ShowLine(false); }

private:
    void ShowLine(bool state);

    Engine::Ref<BoatComponent> _boat;
};

}  // namespace Game::GlobalMap
