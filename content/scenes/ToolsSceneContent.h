#pragma once
// The scene tools of the game scene: the store camera with the screenshot tools, its fog layer and
// screen edges; a lantern with its light cone, crates in a grid, a row of fence posts, a stump with
// the mesh tools, a line record, a meadow with a signpost that drops onto it and a goat that walks
// to the signpost, and the radial slots of the game canvas.
#include "engine/core/SceneObject.h"
#include "GameSceneContext.h"

namespace Content::Scenes {

class ToolsSceneContent {
public:
    // The radial slots go on the record's `canvas`.
    static void BuildGameScene(const GameSceneContext& scene);
};

}  // namespace Content::Scenes
