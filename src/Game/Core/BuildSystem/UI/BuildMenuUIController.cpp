/*
 * Opens and closes the build menu together with the things that depend on it: HUD controls,
 * selector and recipe list.
 */
#include "Game/Core/BuildSystem/UI/BuildMenuUIController.h"

#include "Game/Core/BuildSystem/BuildController.h"

namespace Scripts::Game::Core::BuildSystem::UI {

void BuildMenuUIController::Initialize() {
    UIControllerParent::Initialize();
    // The qualified call hides only the panel; this class's own SetActive() would also touch the
    // HUD, selector and recipes.
    UIControllerParent::SetActive(false);
}

void BuildMenuUIController::SetActive(bool state) {
    UIControllerParent::SetActive(state);
    if (auto* controls = playerControlsUIController.Get()) {
        controls->upgrading = state;
        controls->UpdateSubView();
    }
    if (auto* hub = ::Game::BuildSystem::BuildController::Instance())
        if (auto* selector = hub->RaycastSelection()) selector->SetIsActive(state);
    auto* recipes = buildRecipesUIController.Get();
    // The list comes last, so its absence does not stop the steps above.
    if (!recipes) return;
    if (state)
        recipes->CreateRecipes();
    else
        recipes->Close();
}

}  // namespace Scripts::Game::Core::BuildSystem::UI
