#pragma once
// Crafting in the game scene: "Crafting" with the CraftModel (the hand recipes, the selected recipe and
// the place's process; the player's level provider is bound on the player's start). The controller's
// actions, the workbenches and the screens join it with their issues.
#include <string>

namespace Content::Scenes {

class CraftSceneContent {
public:
    static void BuildGameScene();
    // "  crafting: ...\n": the recipes of the current place, the selection and the process; empty
    // without a crafting model.
    static std::string Summary();
};

}  // namespace Content::Scenes
