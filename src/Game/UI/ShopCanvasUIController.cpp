/*
 * Leaves the shop by making the game canvas the active root screen through GameUIManager, looked
 * up on each call.
 */
#include "Game/UI/ShopCanvasUIController.h"

#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"

namespace Game::UI {

void ShopCanvasUIController::CloseShop() {
    if (GameUIManager* root = GameUIManager::Instance()) root->SetActiveController<GameCanvasUIController>();
}

}  // namespace Game::UI
