/*
 * Registers the main menu scene with a callback that builds it: first a load host given the game
 * scene's name, then the menu's start-up content.
 */
#include "MenuSceneBuilder.h"

#include "CommonCode/Packages/SceneLoader/Scenes.h"
#include "SceneLoadHost.h"
#include "StartUpSceneContent.h"

namespace Content::Scenes {

using Packages::SceneLoader::Scenes;

int MenuSceneBuilder::Register(Engine::SceneManager& scenes) {
    return scenes.AddScene(Scenes::MAIN_MENU, [](Engine::Scene& scene) { Build(scene); });
}

void MenuSceneBuilder::Build(Engine::Scene& /*scene*/) {
    AddSceneLoadHost("SceneLoad", Scenes::GAME_SCENE);
    StartUpSceneContent::BuildMenuScene();
}

}  // namespace Content::Scenes
