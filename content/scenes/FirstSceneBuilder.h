#pragma once
// Builds "FirstScene", the start-up scene.
#include "engine/core/Scene.h"
#include "engine/scenes/SceneManager.h"

namespace Content::Scenes {

class FirstSceneBuilder {
public:
    static int Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
};

}  // namespace Content::Scenes
