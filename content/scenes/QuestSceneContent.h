#pragma once
// The quest system in the game scene: "QuestSystem" holds its injection context with the event
// installer (its save observer asked for) and the quest installer (it loads the journal scene
// "QuestPanel" additively), over the
// quest documents "Quests/TempConfig" and "Quests/QuestGivers" (content/assets/Quests, registered
// as text resources). The HUD menu ("HudMenu") gets the buttons "Inventory", "Craft" and "Build"
// where they are missing, and a QuestUIReporter: each button opens its screen and reports its name
// as a menu opening; its "Quests" button (marker "Badge") shows the journal and puts the marker out.
// The context's object also holds the player-stats checker (uncalled). Goes after the build menu,
// which makes "HudMenu".
// The journal scene "QuestPanel": its context with QuestUIInstaller (the view template "QuestView"),
// and "QuestCanvas/QuestWindow" (hidden at start): the proxy, the list with the tabs "Active" and
// "Completed", "Close", and the details panel with three condition slots, three reward slots and
// "TakeReward".
#include <optional>
#include <string>
#include <vector>

#include "Systems/QuestSystem/Configurations/ActionType.h"

#include "GameSceneContext.h"

namespace Engine {
class Resources;
class SceneManager;
class SceneObject;
}  // namespace Engine

namespace Content::Scenes {

class QuestSceneContent {
public:
    static constexpr const char* ContextName = "QuestSystem";
    static constexpr const char* QuestsButtonName = "Quests";
    static constexpr const char* WindowName = "QuestWindow";
    static constexpr const char* ViewInfoButtonName = "Info";
    static constexpr const char* TakeRewardButtonName = "TakeReward";

    // The two documents from the packaged assets; a missing file leaves its resource missing (the
    // quest set-up then reports it).
    static void RegisterDocuments(Engine::Resources& resources);
    // The journal scene "QuestPanel".
    static void RegisterScenes(Engine::SceneManager& scenes);
    static void BuildGameScene(const GameSceneContext& scene);
    // "  quests: N built, N givers, N active (ID STATE, ... by id), N completed [IDS]; recorder N events; coins N";
    // empty without the context.
    static std::string Summary();
    // "quest ID STATE active|inactive | 0: key=value ..." per built quest (each condition's entries
    // sorted), then "quests completed: IDS"; none without the context.
    static std::vector<std::string> DumpLines();
    // The journal's reward button, and the info button of the listed view of the quest (none when the
    // journal lists no such quest).
    static Engine::SceneObject* TakeRewardButton();
    static Engine::SceneObject* ViewInfoButton(int questId);
    // The QuestState member's name, and the member of a name.
    static std::string StateName(Systems::QuestSystem::Configurations::QuestState state);
    static std::optional<Systems::QuestSystem::Configurations::QuestState> StateNamed(const std::string& name);
};

}  // namespace Content::Scenes
