#pragma once
// The build mode's tools on the game scene's build hub "Building": "Destroy" (DestroyBuildController),
// "Replace" (ReplaceManager) and "Upgrade" (UpgradeModel with its highlight, UpgradeController, their
// start list), each following the hub's selector; the upgrade cost popup "UpgradePopup" on the game
// canvas (upgrade and close buttons, the result slot, the cost list); and the chest screen's upgrade
// button ("Upgrade" under its chest panel).
#include <string>
#include "GameSceneContext.h"

namespace Engine {
class SceneObject;
}

namespace Content::Scenes {

class BuildModeSceneContent {
public:
    static void BuildGameScene(const GameSceneContext& scene);
    // "  build mode: upgradable constructions N\n" while the upgrade controller exists, else "".
    static std::string Summary();
};

}  // namespace Content::Scenes
