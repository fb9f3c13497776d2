#include "Game/UI/GameCanvasUIController.h"

#include "Game/UI/GameUIManager.h"
#include "Game/UI/PlayerCanvasUIController.h"

namespace Game::UI {

void GameCanvasUIController::OpenPlayerMenu() {
    if (auto* root = GameUIManager::Instance()) root->SetActiveController<PlayerCanvasUIController>();
}

}  // namespace Game::UI
