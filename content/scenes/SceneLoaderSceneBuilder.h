#pragma once
// Builds "SceneLoader", the loading screen kept loaded for the run: a UI root with the loading-screen
// controller, its panel and the progress slider.
#include "engine/core/Scene.h"
#include "engine/scenes/SceneManager.h"

namespace Content::Scenes {

class SceneLoaderSceneBuilder {
public:
    static int Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
};

}  // namespace Content::Scenes
