#pragma once
// The scene flow's content: the loader's settings asset and the scenes it switches between.
#include <memory>

#include "CommonCode/Packages/SceneLoader/SceneLoaderSettings.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"

namespace Content::Scenes {

class SceneFlowContent {
public:
    // The settings asset: loading scene "SceneLoader", the menu and the game as primary scenes, the
    // pop-up and intro scenes as additive scenes every switch unloads, no links yet.
    static std::shared_ptr<Packages::SceneLoader::SceneLoaderSettings> CreateSettings();
    // Names the game's layers (LayerTable), adds the settings under "SceneLoaderSettings", the build flags under
    // "GameSettings", and "FirstScene", "SceneLoader", "MenuScene", "GameScene" and "ErrorScene" to the build list, in
    // that order.
    static void Register(Engine::SceneManager& scenes, Engine::Resources& resources);
};

}  // namespace Content::Scenes
