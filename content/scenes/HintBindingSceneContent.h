#pragma once
// The hint binder on the game screens: a HelperUIBinder on the HUD (the GameCanvasUIController's
// object) with one scene binding, GoalOpenInventory on the HUD menu's "Inventory" button, closing the
// hint on a tap. The two run-time bindings (the "StoneAxe" blueprint slot, the equip slot) are found
// when their messages are chosen. Goes after the quests, which make the menu's "Inventory" button.
#include "GameSceneContext.h"

namespace Content::Scenes {

class HintBindingSceneContent {
public:
    static constexpr const char* InventoryButtonName = "Inventory";

    static void BuildGameScene(const GameSceneContext& scene);
};

}  // namespace Content::Scenes
