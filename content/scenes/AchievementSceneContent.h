#pragma once
// The achievements of the game scene and their wiring.
#include <string>

#include "CommonCode/Packages/SceneLoader/SceneLoadComponent.h"
#include "GameSceneContext.h"

namespace Content::Scenes {

class AchievementSceneContent {
public:
    static constexpr const char* Survivor = "Survivor";

    // "Achievements" with the manager and "Achievements/Survivor": one point per minute played
    // (counted from the scene's `load` start), completed at 10.
    static void BuildGameScene(const GameSceneContext& scene);
    // The summary line of the enabled achievements ("  achievements: Survivor 2/10\n"), empty
    // without a manager.
    static std::string Summary();
};

}  // namespace Content::Scenes
