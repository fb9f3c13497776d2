#pragma once
// How the game looks (recorded, not drawn): the render features of the pipeline's renderer
// configuration, the camera render loop, the point lights of fires and the wind value.
#include <string>

#include "engine/core/SceneObject.h"
#include "GameSceneContext.h"

namespace Content::Scenes {

class RenderSceneContent {
public:
    // Object layers the features draw: objects lifted into the highlight layer get the outline;
    // those on the silhouette layer show through nearer geometry.
    static constexpr int HighlightLayer = 8;
    static constexpr int SilhouetteLayer = 9;

    // The renderer configuration, once per run: outline and scan before opaque geometry, then the
    // silhouette (depth) and the blur outline after it. The scan starts switched off.
    static void RegisterFeatures();
    // The game scene's part: the camera render loop and the point-light manager on `systems`, a camp
    // fire and a torch, the wind.
    static void BuildGameScene(const GameSceneContext& scene);
    // The summary line of the game scene's lights and wind ("  lights: ...\n"), empty without them.
    static std::string Summary();
};

}  // namespace Content::Scenes
