#pragma once
// Builds "GameScene": the slot's databases and saving, the game clock, the item storages and the
// inventory, the shop, tips and the player.
#include "engine/core/Scene.h"
#include "engine/scenes/SceneManager.h"

namespace Content::Scenes {

class GameSceneBuilder {
public:
    static int Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
};

}  // namespace Content::Scenes
