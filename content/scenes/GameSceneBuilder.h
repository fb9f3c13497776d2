#pragma once
// Builds "GameScene" (docs/scene-flow.md lists what it holds) as an ordered list of parts. Each part
// is one scene-content builder taking the shared GameSceneContext; a new subsystem adds its part to
// Parts() at the place its ordering rule gives, never a new parameter.
#include <functional>
#include <vector>

#include "GameSceneContext.h"
#include "engine/core/Scene.h"
#include "engine/scenes/SceneManager.h"

namespace Content::Scenes {

struct GameScenePart {
    const char* name;  // what the part builds, for readers and failures
    std::function<void(GameSceneContext&)> build;
};

class GameSceneBuilder {
public:
    static int Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
    // The parts in the order they are built (the rules of that order are written beside the list).
    static const std::vector<GameScenePart>& Parts();
};

}  // namespace Content::Scenes
