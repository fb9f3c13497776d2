#pragma once
// The build menu: a panel parent holding the recipe list and the upgrade list.
//
// SetActive(state): shows or hides the menu, sets the HUD controls' `upgrading` flag to the state and
// lets them switch (build controls while set), switches the build hub's selector on or off, and then
// fills the recipe list (shown) or clears it (hidden). Initialization hides the menu.
#include "Architecture/Core/View/UIControllerParent.h"
#include "Game/Core/BuildSystem/UI/BuildRecipesUIController.h"
#include "Game/UI/PlayerControlsUIController.h"
#include "engine/core/Ref.h"

namespace Scripts::Game::Core::BuildSystem::UI {

class BuildMenuUIController : public Architecture::Core::View::UIControllerParent {
public:
    // Scene data.
    Engine::Ref<BuildRecipesUIController> buildRecipesUIController;
    Engine::Ref<::Game::UI::PlayerControlsUIController> playerControlsUIController;

    void SetActive(bool state) override;

protected:
    void Initialize() override;
};

}  // namespace Scripts::Game::Core::BuildSystem::UI
