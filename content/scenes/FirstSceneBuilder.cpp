#include "FirstSceneBuilder.h"

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "CommonCode/Packages/SceneLoader/Scenes.h"
#include "Game/Admin/GameStatisticsController.h"
#include "Packages/Ads/AdvertiseController.h"
#include "DailyBonusSceneBuilder.h"
#include "RateUsSceneBuilder.h"
#include "SceneLoadHost.h"
#include "StartUpSceneContent.h"
#include "Systems/Localization/LocalizationController.h"

namespace Content::Scenes {

using Packages::SceneLoader::Scenes;

int FirstSceneBuilder::Register(Engine::SceneManager& scenes) {
    return scenes.AddScene(Scenes::CONTENT_MANAGER, [](Engine::Scene& scene) { Build(scene); });
}

void FirstSceneBuilder::Build(Engine::Scene& /*scene*/) {
    auto* root = Engine::SceneObject::Create("ApplicationManager")->AddComponent<AppRoot::ApplicationManager>();
    root->SettingsCollection = StartUpSceneContent::CreateSettingsCollection();
    // The player's language, kept for the whole run.
    Engine::SceneObject::Create("Localization")->AddComponent<Systems::Localization::LocalizationController>();
    // Creates the run's statistics once a save slot is chosen.
    Engine::SceneObject::Create("GameStatistics")->AddComponent<Game::Admin::GameStatisticsController>();
    // The slot's ads switch and the game's side of the ads service, kept for the run: its start list
    // registers it (the callers find it in the controller registry) and binds it to the ads service.
    auto* advertise = Engine::SceneObject::Create("Advertise");
    auto* ads = advertise->AddComponent<Packages::Ads::AdvertiseController>();
    advertise->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
        Engine::Ref<Engine::Component>(ads)};
    auto* load = AddSceneLoadHost("SceneLoad", Scenes::MAIN_MENU);
    // Kept with the first scene: it sees every menu load and the game's level-ups.
    DailyBonusSceneBuilder::PlaceController();
    RateUsSceneBuilder::PlaceController();
    StartUpSceneContent::BuildFirstScene(load);
}

}  // namespace Content::Scenes
