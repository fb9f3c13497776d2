#pragma once
// The game scene's screen tree under the canvas: GameUIManager ("GameScreens", with the context menu)
// and its root screens: the HUD canvas (item info popup, item log), the player canvas (the inventory
// menu with its chest panel, the crafting menu with its progress panel) and the shop canvas (its panel
// parent with the inbox screen). The canvas's own view parent collects the tree again.
#include "GameSceneContext.h"
namespace Engine {
class SceneObject;
}

namespace Content::Scenes {

class GameScreensSceneContent {
public:
    static void BuildGameScene(const GameSceneContext& scene);
};

}  // namespace Content::Scenes
