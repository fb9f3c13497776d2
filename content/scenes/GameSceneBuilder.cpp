#include "GameSceneBuilder.h"

#include "CommonCode/Packages/SceneLoader/Scenes.h"
#include "SceneLoadHost.h"

namespace Content::Scenes {

using Packages::SceneLoader::Scenes;

int GameSceneBuilder::Register(Engine::SceneManager& scenes) {
    return scenes.AddScene(Scenes::GAME_SCENE, [](Engine::Scene& scene) { Build(scene); });
}

void GameSceneBuilder::Build(Engine::Scene& /*scene*/) {
    AddSceneLoadHost("SceneLoad", Scenes::MAIN_MENU);
}

}  // namespace Content::Scenes
