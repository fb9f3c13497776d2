#include "Game/UI/PlayerControlsUIController.h"

#include "Game/Core/BuildSystem/BuildController.h"

namespace Game::UI {

bool PlayerControlsUIController::IsPlacing() {
    auto* hub = Game::BuildSystem::BuildController::Instance();
    auto* placement = hub ? hub->ConstructController() : nullptr;
    return placement && placement->IsActive();
}

void PlayerControlsUIController::UpdateSubView() {
    const bool build = upgrading || IsPlacing();
    if (auto* controls = buildControls.Get()) controls->SetActive(build);
    if (auto* controls = attackControls.Get()) controls->SetActive(!build);
}

void PlayerControlsUIController::Subscribe() {
    placement_ = Game::BuildSystem::ConstructController::OnControllerState().Add(
        this, [this](const Game::BuildSystem::PlacingDataPtr&) { UpdateSubView(); });
}

void PlayerControlsUIController::Unsubscribe() {
    Game::BuildSystem::ConstructController::OnControllerState().Remove(placement_);
}

}  // namespace Game::UI
