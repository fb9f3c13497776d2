#pragma once
// Builds "AdminScene", the developer canvas: the admin panel with its child panels (game, player,
// statistics, localization, sign-in, services), the loose panels (craft, teleport, inventory, save,
// time) and the GPU spawner with its zone and panel. The panels are unrestricted cheats, so the
// scene is loaded (additively, over "GameScene") only when the executable is started with
// --developer; the default session and the menu never load it.
#include "engine/core/Scene.h"
#include "engine/scenes/SceneManager.h"

namespace Content::Scenes {

class AdminSceneBuilder {
public:
    static int Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
};

}  // namespace Content::Scenes
