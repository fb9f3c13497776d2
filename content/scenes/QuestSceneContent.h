#pragma once
// The quest system in the game scene: "QuestSystem" holds its injection context with the event
// installer (its save observer asked for) and the quest installer (no journal scene yet), over the
// quest documents "Quests/TempConfig" and "Quests/QuestGivers" (content/assets/Quests, registered
// as text resources). The HUD menu ("HudMenu") gets the buttons "Inventory", "Craft" and "Build"
// where they are missing, and a QuestUIReporter: each button opens its screen and reports its name
// as a menu opening. The context's object also holds the player-stats checker (uncalled). Goes
// after the build menu, which makes "HudMenu".
#include <string>

#include "GameSceneContext.h"

namespace Engine {
class Resources;
}

namespace Content::Scenes {

class QuestSceneContent {
public:
    static constexpr const char* ContextName = "QuestSystem";

    // The two documents from the packaged assets; a missing file leaves its resource missing (the
    // quest set-up then reports it).
    static void RegisterDocuments(Engine::Resources& resources);
    static void BuildGameScene(const GameSceneContext& scene);
    // "  quests: N built, N givers, N active, N completed; recorder N events"; empty without the context.
    static std::string Summary();
};

}  // namespace Content::Scenes
