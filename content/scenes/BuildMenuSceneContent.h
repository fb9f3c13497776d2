#pragma once
// The build menus and the assembly site of the game scene.
//
// On the HUD canvas: "HudMenu" (HudMenuUIController, its "Build" button opens the build menu);
// "BuildMenu" (BuildMenuUIController) with "Recipes" (the recipe and furniture list, its two tab buttons
// in a radio group), "Upgrades" (the upgrade list), "TabBar" (BuildMenuTabsUIController) and "Close";
// under "UserControlls" the build controls "BuildControls" (BuildInputUIController and its six buttons),
// switched with the attack controls. Under the build hub: "Assembly" (AssembleController with its start
// list, sharing the upgrade model); in the inventory menu the panel "Assemble" (AssembleUIController,
// AssembleRecipeUIController); in the world the site "WallFrame" (persistent id SiteId) by the camp.
#include <cstdint>
#include <string>
#include "GameSceneContext.h"

namespace Engine {
class SceneObject;
}

namespace Content::Scenes {

class BuildMenuSceneContent {
public:
    static constexpr const char* SiteName = "WallFrame";
    static constexpr std::int32_t SiteId = 5201;

    static void BuildGameScene(const GameSceneContext& scene);
    // "  build menu: N recipes built in place; assembly site WallFrame H/R\n" (H of R required items
    // delivered) while the build menu exists, else "".
    static std::string Summary();
};

}  // namespace Content::Scenes
