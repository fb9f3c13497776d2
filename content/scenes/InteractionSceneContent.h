#pragma once
// Interaction in the game scene: "Interaction" with the InteractionController (the registry of the
// scene's options and the player's target) and "InteractionTrigger", the interaction point, whose
// follower the player's spawn aims at the player.
#include "engine/core/SceneObject.h"
#include "GameSceneContext.h"

namespace Content::Scenes {

class InteractionSceneContent {
public:
    static void BuildGameScene(const GameSceneContext& scene);
};

}  // namespace Content::Scenes
