#pragma once
// The player's input in the game scene: the input processor on the player (its character controller
// and attack module as references), and on the HUD canvas the touch controls ("UserControlls": the
// attack panel with its block and jump buttons and interaction prompt, a stick on the gamepad's left
// stick, a touch pad on the look's pen-delta binding), the crosshair and the multi-touch switch.
#include <string>

namespace Engine {
class SceneObject;
}

namespace Content::Scenes {

class InputSceneContent {
public:
    // The HUD part needs GameScreensSceneContent's HUD canvas; without one only the processor is placed.
    static void BuildGameScene(Engine::SceneObject& canvasObject, Engine::SceneObject& player);
    // The input processor on a player body (a scene object or the player's template).
    static void AddToPlayer(Engine::SceneObject& player);
    // "  input: ..." (the maps enabled, the move state, the cursor, the HUD's stick and touch pad), or
    // nothing without a player's input processor.
    static std::string Summary();
};

}  // namespace Content::Scenes
