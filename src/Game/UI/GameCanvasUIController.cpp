/*
 * Each handler asks GameUIManager for another root screen; without a manager, OpenPause and
 * OpenPlayerMenu do nothing.
 */
#include "Game/UI/GameCanvasUIController.h"

#include "Game/GlobalMap/GlobalMapUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/PauseUIController.h"
#include "Game/UI/PlayerCanvasUIController.h"

namespace Game::UI {

void GameCanvasUIController::OpenPause() {
    if (auto* root = GameUIManager::Instance()) root->SetActiveController<PauseUIController>();
}

void GameCanvasUIController::OpenMap() {
    // Runs before the manager lookup, so the HUD canvas hides even when no manager is found.
    SetActive(false);
    if (auto* root = GameUIManager::Instance()) root->SetActiveController<Game::GlobalMap::GlobalMapUIController>();
}

void GameCanvasUIController::OpenPlayerMenu() {
    if (auto* root = GameUIManager::Instance()) root->SetActiveController<PlayerCanvasUIController>();
}

}  // namespace Game::UI
