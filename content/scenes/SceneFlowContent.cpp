/*
 * Fills the engine's resources and its list of scenes. Layers and the shared settings assets go in
 * first, then each scene builder adds its own part. The loader's settings refer to scenes only by
 * the constants in Scenes, so the builders registered here have to supply scenes under those same
 * names.
 */
#include "SceneFlowContent.h"

#include "AdminSceneBuilder.h"
#include "BoatMapSceneContent.h"
#include "CodeLinked/Settings/GameSettings.h"
#include "CommonCode/Packages/SceneLoader/Scenes.h"
#include "Dialogue/ErrorSceneBuilder.h"
#include "FirstSceneBuilder.h"
#include "GameSceneBuilder.h"
#include "HelperSceneContent.h"
#include "IslandSceneContent.h"
#include "LayerTable.h"
#include "MenuSceneBuilder.h"
#include "NewGameCutsceneSceneBuilder.h"
#include "QuestSceneContent.h"
#include "RenderSceneContent.h"
#include "SceneLoaderSceneBuilder.h"
#include "DailyBonusSceneBuilder.h"
#include "RateUsSceneBuilder.h"

namespace Content::Scenes {

using Packages::SceneLoader::Scenes;

// Makes a new settings object on each call and registers nothing itself; Register puts it into the
// resources.
std::shared_ptr<Packages::SceneLoader::SceneLoaderSettings> SceneFlowContent::CreateSettings() {
    auto settings = std::make_shared<Packages::SceneLoader::SceneLoaderSettings>();
    settings->startScene = Scenes::CONTENT_MANAGER;
    settings->loadingScene = Scenes::LOADING_SCENE;
    settings->scenesSequence = {Scenes::MAIN_MENU, Scenes::GAME_SCENE};
    settings->scenesAssets = {Scenes::CUTSCENE, Scenes::HELPER_INTERFACE, Scenes::GLOBAL_MAP, Scenes::DAILY_BONUS,
                              Scenes::RATE_US};
    return settings;
}

// The order of the builder calls is the order of the build list. Moving a call, or putting a new
// one in the middle, shifts the position of the scenes after it.
void SceneFlowContent::Register(Engine::SceneManager& scenes, Engine::Resources& resources) {
    LayerTable::Register();
    resources.Add<Packages::SceneLoader::SceneLoaderSettings>("SceneLoaderSettings", CreateSettings());
    // Both values are set before the asset is added, so a lookup can't find it half filled.
    auto gameSettings = std::make_shared<CodeLinked::Settings::GameSettings>();
    gameSettings->SetStoreHost("https://store.example");
    gameSettings->SetApplicationIdentifier("com.isles.sample");
    resources.Add<CodeLinked::Settings::GameSettings>("GameSettings", gameSettings);
    RenderSceneContent::RegisterFeatures();
    QuestSceneContent::RegisterDocuments(resources);
    FirstSceneBuilder::Register(scenes);
    SceneLoaderSceneBuilder::Register(scenes);
    MenuSceneBuilder::Register(scenes);
    GameSceneBuilder::Register(scenes);
    IslandSceneContent::Register(scenes, resources);
    NewGameCutsceneSceneBuilder::Register(scenes);
    HelperSceneContent::Register(scenes, resources);
    BoatMapSceneContent::Register(scenes);
    QuestSceneContent::RegisterScenes(scenes);
    Dialogue::ErrorSceneBuilder::Register(scenes);
    // Built, never loaded by default: only the --developer option loads it (app/session).
    AdminSceneBuilder::Register(scenes);
    DailyBonusSceneBuilder::Register(scenes);
    RateUsSceneBuilder::Register(scenes);
}

}  // namespace Content::Scenes
