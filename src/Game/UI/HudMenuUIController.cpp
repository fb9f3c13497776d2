#include "Game/UI/HudMenuUIController.h"

namespace Game::UI {

void HudMenuUIController::OpenBuildMenu() {
    auto* menu = buildMenu.Get();
    if (!menu) return;
    menu->SetActive(true);
    menu->SetActiveController<Scripts::Game::Core::BuildSystem::UI::BuildRecipesUIController>();
}

}  // namespace Game::UI
