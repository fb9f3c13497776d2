#pragma once
// Farming and fishing in the game scene:
// - The template "FarmPlot" (entity, FarmModule, the composite option, FarmInteraction "Plant", the
//   world progress canvas and the outline) and one placed plot with its editor-set id; its design
//   record "FarmPlot" (the balance system gives it) holds the crop's drop table.
// - A "WildWheat" source beside it (it gives seeds), bound to its record once the scene has started.
// - A "FishSpot" on the water layer off the south shore: the drop module the cork looks for.
// - The fishing screen, a top-level screen of GameUIManager: the pull panel (button, marker, tip),
//   the swipe panel, the skip button and the title; the scene's FishingManager shows it.
#include <cstdint>
#include <string>

#include "GameSceneContext.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/Templates.h"

namespace Content::Scenes {

class FarmSceneContent {
public:
    static constexpr const char* PlotName = "FarmPlot";
    static constexpr std::int32_t PlotId = 7201;
    static constexpr std::int32_t WheatId = 7202;
    static constexpr int WaterLayer = 4;

    static void BuildPlot(Engine::SceneObject& plot, std::int32_t id);
    static void RegisterTemplates(Engine::Templates& templates);
    static void BuildGameScene(const GameSceneContext& scene);
    // "  farm: FarmPlot growing (00:59:58 left)|ripe|empty\n" per plot and "  fishing: attempts N, catches N,
    // skipped N\n"; empty outside the game scene.
    static std::string Summary();
};

}  // namespace Content::Scenes
