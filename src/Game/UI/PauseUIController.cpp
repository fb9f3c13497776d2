/*
 * Handles the pause menu's three choices: back to the game, on to the settings, or out to the main
 * menu. Play and OpenSettings switch the active screen through the UI root, while Exit saves and
 * then asks the scene loader for the menu scene. Each one finishes by sending an analytics event
 * through Report, even if the root or loader was not there to act.
 */
#include "Game/UI/PauseUIController.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Controller/ControllersManager.h"
#include "CommonCode/Packages/SceneLoader/SceneLoaderController.h"
#include "CommonCode/Packages/SceneLoader/Scenes.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/SettingsUIController.h"
#include "Wrappers/Analytics/AnalyticsController.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

ENGINE_TYPE(PauseUIController, "Game.UI.PauseUIController").Base<Architecture::Core::View::UIController>();

namespace {
// Category and action are the same for the whole menu; the label alone tells the choices apart.
void Report(const char* label) {
    Wrappers::Analytics::AnalyticsController::Instance()->Behaviour().PushEvent(
        PauseUIController::AnalyticsCategory, PauseUIController::AnalyticsAction, label);
}
}  // namespace

void PauseUIController::Play() {
    if (auto* root = GameUIManager::Instance()) root->SetActiveController<GameCanvasUIController>();
    Report("Play");
}

void PauseUIController::OpenSettings() {
    if (auto* root = GameUIManager::Instance()) root->SetActiveController<SettingsUIController>();
    Report("Settings");
}

void PauseUIController::Exit() {
    using Patterns::SaveSystems::SaveController;
    // Saving comes before the scene switch, while the running game's state is still there to
    // write. A missing save controller only logs a warning, and the exit goes on.
    if (auto* saves = SaveController::Instance())
        saves->SaveAll(SaveController::GlobalSaveId());
    else
        Engine::Debug::LogWarning("[PauseUIController] No save controller: the slot is not saved", this);
    Packages::SceneLoader::SceneLoaderController* loader = nullptr;
    if (auto* root = Architecture::Core::AbstractArchitectureManager::Instance())
        if (auto* controllers = root->ControllersManager()) {
            const auto found = controllers->GetControllers<Packages::SceneLoader::SceneLoaderController>();
            // The list may be empty, so front() is read only after the check; otherwise the loader
            // stays null and the error below is logged.
            if (!found.empty()) loader = found.front();
        }
    if (loader)
        loader->SwitchScene(Packages::SceneLoader::Scenes::MAIN_MENU);
    else
        Engine::Debug::LogError("[PauseUIController] No scene loader: cannot leave to the menu", this);
    Report("Exit");
}

}  // namespace Game::UI
