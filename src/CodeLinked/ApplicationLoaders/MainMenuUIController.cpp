/*
 * Turns a click on Play into an analytics event and a scene switch. The scene loader is reached
 * through the architecture root and its controllers manager; if either or the loader is missing,
 * Play logs an error and stops before the switch and the advertisement.
 */
#include "CodeLinked/ApplicationLoaders/MainMenuUIController.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Controller/ControllersManager.h"
#include "CommonCode/Packages/SceneLoader/SceneLoaderController.h"
#include "CommonCode/Packages/SceneLoader/Scenes.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Wrappers/Analytics/AnalyticsController.h"
#include "engine/log/Debug.h"

namespace CodeLinked::ApplicationLoaders {

void MainMenuUIController::OnCreate() {
    if (_play) _play->OnClick().AddListener(this, [this] { Play(); });
}

void MainMenuUIController::Play() {
    // Sent before the loader is looked up, so it counts presses, including those that fail to
    // start the game.
    Wrappers::Analytics::AnalyticsController::Instance()->Behaviour().PushEvent("Screen", "Menu", "Play");
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    auto* loader = root && root->ControllersManager()
                       ? root->ControllersManager()->GetController<Packages::SceneLoader::SceneLoaderController>()
                       : nullptr;
    if (!loader) {
        Engine::Debug::LogError("[MainMenuUIController] No scene loader: cannot start the game", this);
        return;
    }
    loader->SwitchScene(Packages::SceneLoader::Scenes::GAME_SCENE);
    // The advertisement is called only after the switch has been requested.
    if (_advertise && Patterns::SaveSystems::SaveController::IsLaunched()) _advertise->Call();
}

}  // namespace CodeLinked::ApplicationLoaders
