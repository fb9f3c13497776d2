#pragma once
// The player's input on the game scene's HUD canvas: the touch controls ("UserControlls": the attack
// panel with its block and jump buttons and interaction prompt, a stick on the gamepad's left stick, a
// touch pad on the look's pen-delta binding), the crosshair and the multi-touch switch. The input
// processor itself is part of the player's template (PlayerSceneContent).
#include <string>

#include "engine/math/Vector2.h"
#include "GameSceneContext.h"

namespace Engine {
class SceneObject;
}

namespace Content::Scenes {

class InputSceneContent {
public:
    // Needs GameScreensSceneContent's HUD canvas; without one nothing is placed.
    static void BuildGameScene(const GameSceneContext& scene);
    // "  input: ..." (the maps enabled, the move state, the cursor, the HUD's stick and touch pad), or
    // nothing without a player's input processor.
    static std::string Summary();
    // A HUD control's rectangle with an image: anchored at the parent's bottom-left, pivot at its centre.
    static Engine::SceneObject* ControlRect(Engine::SceneObject& parent, const char* name, Engine::Vector2 position,
                                            Engine::Vector2 size);
};

}  // namespace Content::Scenes
