#pragma once
// Interaction in the game scene: "Interaction" with the InteractionController (the registry of the
// scene's options and the player's target) and "InteractionTrigger", the interaction point, whose
// follower the player's spawn aims at the player.
// The interface part (after the HUD): the game canvas's radial use menu "SmartUse", the HUD's
// "InteractionView" with the on-screen interaction button (the gamepad's right trigger, bound to the
// game input map's "Interaction") and the progress fill; and, at each player spawn, "InteractionInput"
// over the spawned player's input map ("Player/Interaction", "Player/InteractionValue").
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "GameSceneContext.h"

namespace Engine {
class InputActionAsset;
}
namespace Game::Interaction {
class InteractionInput;
class SmartUseUIController;
}  // namespace Game::Interaction

namespace Content::Scenes {

class InteractionSceneContent {
public:
    static constexpr const char* ButtonPath = "<Gamepad>/rightTrigger";

    static void BuildGameScene(const GameSceneContext& scene);
    // Needs the HUD (InputSceneContent); without a canvas nothing is placed.
    static void BuildInterface(const GameSceneContext& scene);
    // The ring under `canvas`: the menu with RadialGroupHelper on its rectangle, the segment template
    // (button, image and fill modules), the label template and the pointer; hidden.
    static Game::Interaction::SmartUseUIController* BuildSmartUse(Engine::SceneObject& canvas);
    // A new "InteractionInput" over the map's interaction actions, replacing the scene's earlier one,
    // and given to the controller.
    static Game::Interaction::InteractionInput* BindInput(const std::shared_ptr<Engine::InputActionAsset>& asset);
    // "  interaction: N options registered, target NAME|none, M uses completed (K through the menu)",
    // or nothing without a controller.
    static std::string Summary();
};

}  // namespace Content::Scenes
