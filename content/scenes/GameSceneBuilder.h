#pragma once
// Builds "GameScene" (docs/scene-flow.md lists what it holds).
#include "engine/core/Scene.h"
#include "engine/scenes/SceneManager.h"

namespace Content::Scenes {

class GameSceneBuilder {
public:
    static int Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
};

}  // namespace Content::Scenes
