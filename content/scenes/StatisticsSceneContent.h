#pragma once
// The crafting statistics in "GameScene": the object "CraftStatistics" holds the statistics
// WorkbenchModel, the WorkbenchStatisticModel and the statistics WorkbenchController (listed in its
// own start list), so the upgrade dialog's answers are counted in play. StatisticsManager is not
// placed: nothing in the game registers it.
#include <string>

#include "GameSceneContext.h"

namespace Content::Scenes {

class StatisticsSceneContent {
public:
    static constexpr const char* ObjectName = "CraftStatistics";

    static void BuildGameScene(const GameSceneContext& scene);
    // "  statistics: N upgrades answered (NAMES); crafted per workbench N" and a line break (the names
    // part only when some are listed); empty without the models.
    static std::string Summary();
};

}  // namespace Content::Scenes
