#pragma once
// Builds "GameScene": the slot's databases and saving, the game clock, the entity registry and the
// systems' runner, tips, the settings with the effects switch, the dynamic resolution and the frame-rate
// label, and the player.
#include "engine/core/Scene.h"
#include "engine/scenes/SceneManager.h"

namespace Content::Scenes {

class GameSceneBuilder {
public:
    static int Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
};

}  // namespace Content::Scenes
