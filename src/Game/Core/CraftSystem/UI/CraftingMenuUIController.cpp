/*
 * Lets the base class finish its own disabling, then clears the active workbench, skipping that
 * when there is no controller instance.
 */
#include "Game/Core/CraftSystem/UI/CraftingMenuUIController.h"

#include "Game/Core/CraftSystem/Workbenches/WorkbenchController.h"

namespace Game::Craft::UI {

Workbenches::WorkbenchController* CraftingMenuUIController::Controller() const {
    return Workbenches::WorkbenchController::Instance();
}

void CraftingMenuUIController::OnDisable() {
    UIControllerParent::OnDisable();
    if (auto* controller = Controller()) controller->Clear();
}

}  // namespace Game::Craft::UI
