#pragma once
// The game scene's screen tree under the canvas, laid out at 1920x1080 and drawn at the screen's
// height over 1080: GameUIManager ("GameScreens") and its root screens, one line each where the
// manager's panels are set: the HUD canvas (item info popup, item log, the menu row of six buttons,
// the gender chooser), the player canvas (tab row Inventory/Craft/Chat over the inventory menu with
// its chest panel, the crafting menu with its progress panel and the chat panel; close button "X"),
// the shop canvas (its panel parent with the inbox screen), the pause screen and the settings screen.
// Object names are the labels ("GameCanvas/GameScreens/PauseScreen/Panel/Exit"). The canvas's own
// view parent collects the tree again.
#include <string>

#include "GameSceneContext.h"
namespace Engine {
class SceneObject;
}

namespace Content::Scenes {

class GameScreensSceneContent {
public:
    static void BuildGameScene(const GameSceneContext& scene);
    // "  screens: root NAME, N switches, player canvas panel NAME|none, gender G, settings saved N"
    // over the run (the last root switched to, every announced switch, the player canvas's active
    // panel then, the stored gender, the settings saves through Play and Defaults); empty when no
    // game scene was built.
    static std::string Summary();
};

}  // namespace Content::Scenes
