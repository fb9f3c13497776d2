/*
 * Chooses between the build and the attack controls from two flags. SetUpgrading only stores its
 * flag, which takes effect at the next UpdateSubView, while build is refreshed from placement
 * events between Subscribe and Unsubscribe.
 */
#include "Game/UI/PlayerControlsUIController.h"

#include "Game/Core/BuildSystem/BuildController.h"

namespace Game::UI {

bool PlayerControlsUIController::IsPlacing() {
    auto* hub = Game::BuildSystem::BuildController::Instance();
    auto* placement = hub ? hub->ConstructController() : nullptr;
    return placement && placement->IsActive();
}

void PlayerControlsUIController::UpdateSubView() {
    const bool building = upgrading || build;
    if (auto* controls = buildControls.Get()) controls->SetActive(building);
    if (auto* controls = attackControls.Get()) controls->SetActive(!building);
}

void PlayerControlsUIController::SetActivePanels(bool state) {
    // Both sub-panels are hidden whatever the state. SetActivePanels(true) brings back only the
    // pad and the stick; UpdateSubView has to run before a sub-panel shows again.
    if (auto* controls = buildControls.Get()) controls->SetActive(false);
    if (auto* controls = attackControls.Get()) controls->SetActive(false);
    if (auto* pad = TouchPad.Get()) pad->SetActive(state);
    if (auto* stick = Joystick.Get()) stick->SetActive(state);
}

void PlayerControlsUIController::Subscribe() {
    UIControllerParent::Subscribe();
    placement_ = Game::BuildSystem::ConstructController::OnControllerState().Add(
        this, [this](const Game::BuildSystem::PlacingDataPtr& data) {
            // Null placing data means the placement ended: build turns false, and the attack
            // controls return unless upgrading is still set.
            build = static_cast<bool>(data);
            UpdateSubView();
        });
    // The event tells only of later changes, so a placement already running when the controls are
    // shown has to be read here.
    build = IsPlacing();
    UpdateSubView();
}

void PlayerControlsUIController::Unsubscribe() {
    Game::BuildSystem::ConstructController::OnControllerState().Remove(placement_);
    placement_ = {};
    UIControllerParent::Unsubscribe();
}

}  // namespace Game::UI
