#include "GameSceneBuilder.h"

#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "Architecture/Core/View/UIControllerParent.h"
#include "Architecture/Providers/ResourcesProvider/UIMonoAssetsCollection.h"
#include "CommonCode/Packages/SceneLoader/Scenes.h"
#include "CommonCode/Patterns/ECS/EntityManager.h"
#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Systems/GameIdentifierSystem.h"
#include "Game/Core/ECS/Systems/SerializationSystem.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Core/Storage/Inventory/PlayerStorageSizeController.h"
#include "Game/Core/Storage/ItemStorageController.h"
#include "Game/Core/Storage/ItemStorageModel.h"
#include "Game/Shop/ShopController.h"
#include "Game/Tips/TipsListener.h"
#include "Game/Tips/TipsManager.h"
#include "Game/Tips/TipsUIController.h"
#include "AchievementSceneContent.h"
#include "AttackSceneContent.h"
#include "BuildHubSceneContent.h"
#include "BuildingSceneContent.h"
#include "FireflySceneContent.h"
#include "CombatSceneContent.h"
#include "BuildMenuSceneContent.h"
#include "BuildModeSceneContent.h"
#include "ContainersSceneContent.h"
#include "CraftSceneContent.h"
#include "GameScreensSceneContent.h"
#include "DeathSceneContent.h"
#include "DropSceneContent.h"
#include "EquipScreenSceneContent.h"
#include "ExtractorSceneContent.h"
#include "EquipmentSceneContent.h"
#include "InputSceneContent.h"
#include "TouchControlsSceneContent.h"
#include "InteractionSceneContent.h"
#include "ItemToolsSceneContent.h"
#include "PlayerSceneContent.h"
#include "RenderSceneContent.h"
#include "SceneLoadHost.h"
#include "SettingsSceneContent.h"
#include "SurvivalSceneContent.h"
#include "ToolsSceneContent.h"
#include "WorldObjectsSceneContent.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

using Packages::SceneLoader::Scenes;

int GameSceneBuilder::Register(Engine::SceneManager& scenes) {
    return scenes.AddScene(Scenes::GAME_SCENE, [](Engine::Scene& scene) { Build(scene); });
}

void GameSceneBuilder::Build(Engine::Scene& /*scene*/) {
    auto* load = AddSceneLoadHost("SceneLoad", Scenes::MAIN_MENU);

    // The slot's databases and its saving.
    Engine::SceneObject* systems = Engine::SceneObject::Create("GameSystems");
    systems->AddComponent<Game::DataBase::DataBaseManager>();
    systems->AddComponent<Patterns::SaveSystems::SaveController>();
    systems->AddComponent<Systems::TimeManager::TimeManager>();

    // The entity registry and the runner of the entity systems. The game's systems go on this object
    // before `Collect()`, in the order they run: ids are assigned before the persistence system
    // queues an entity for restoring.
    systems->AddComponent<Game::Core::Development::Systems::GameIdentifierSystem>();
    systems->AddComponent<Game::Core::Development::Systems::SerializationSystem>();
    auto* entities = systems->AddComponent<Patterns::ECS::EntityManager>();
    auto* runner = systems->AddComponent<Patterns::ECS::SystemsManager>();
    runner->_entityManager = entities;
    runner->Collect();
    // Items: the registry of the item storages, and the player's inventory (registered on the
    // player's start) with its size.
    Engine::SceneObject* storages = Engine::SceneObject::Create("ItemStorages");
    storages->AddComponent<Game::Inventory::ItemStorageModel>();
    auto* storageController = storages->AddComponent<Game::Inventory::ItemStorageController>();
    storages->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
        Engine::Ref<Engine::Component>(storageController)};
    Engine::SceneObject* inventory = Engine::SceneObject::Create("Inventory");
    inventory->AddComponent<Game::Inventory::PlayerStorageManager>();
    inventory->AddComponent<Game::Inventory::PlayerStorageSizeController>();
    EquipmentSceneContent::BuildGameScene();

    // The shop's logic (its screens come later).
    Engine::SceneObject* shop = Engine::SceneObject::Create("Shop");
    auto* shopController = shop->AddComponent<ShopController>();
    shop->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
        Engine::Ref<Engine::Component>(shopController)};

    // Tips: the queue, its bus listener and the panel that shows the current one.
    Engine::SceneObject* canvasObject = Engine::SceneObject::Create("GameCanvas");
    canvasObject->AddComponent<Engine::Canvas>()->SetSortingOrder(10);
    auto* uiRoot = canvasObject->AddComponent<Architecture::Core::View::UIControllerParent>();
    uiRoot->Reset();
    Engine::SceneObject* tipObject = Engine::CreateChild(*canvasObject, "Tips");
    auto* tips = tipObject->AddComponent<Game::Tips::TipsUIController>();
    tips->_panel = Engine::CreateChild(*tipObject, "Panel");
    tips->_tipText = tips->_panel->AddComponent<Engine::Text>();
    tips->Reset();
    auto* tipsManager = systems->AddComponent<Game::Tips::TipsManager>();
    tipsManager->UIContoller = tips;
    systems->AddComponent<Game::Tips::TipsListener>();
    auto* collection = canvasObject->AddComponent<Architecture::Providers::ResourcesProvider::UIMonoAssetsCollection>();
    collection->_root = uiRoot;

    // The settings, the effects switch, the dynamic resolution and the frame-rate label.
    SettingsSceneContent::BuildGameScene(load, systems, canvasObject);

    InteractionSceneContent::BuildGameScene();
    DropSceneContent::BuildGameScene(load);
    CraftSceneContent::BuildGameScene();
    GameScreensSceneContent::BuildGameScene(canvasObject);
    ItemToolsSceneContent::BuildGameScene(canvasObject);
    EquipScreenSceneContent::BuildGameScene(canvasObject);
    ExtractorSceneContent::BuildGameScene(*canvasObject);

    // The camera render loop, the fires' point lights and the wind; the achievements.
    RenderSceneContent::BuildGameScene(systems);
    AchievementSceneContent::BuildGameScene(load);

    // The scene tools: screenshots, the lantern's light cone, placed crates and posts, radial slots.
    ToolsSceneContent::BuildGameScene(canvasObject);

    // The HUD's touch controls, attack panel and crosshair.
    InputSceneContent::BuildGameScene(*canvasObject);
    TouchControlsSceneContent::BuildGameScene(*canvasObject);

    // The player comes from its template once loading has ended; its first frame starts the
    // autosave and loads a slot played before.
    WorldObjectsSceneContent::BuildGameScene(*systems, *runner);
    BuildingSceneContent::BuildGameScene();
    BuildHubSceneContent::BuildGameScene();
    CombatSceneContent::BuildGameScene(*systems, *runner, *canvasObject);
    SurvivalSceneContent::BuildGameScene(*systems, *runner, *canvasObject, PlayerSceneContent::Template());
    ContainersSceneContent::BuildGameScene(*systems, *runner, *canvasObject);
    BuildModeSceneContent::BuildGameScene(*canvasObject);
    BuildMenuSceneContent::BuildGameScene(*canvasObject);
    DeathSceneContent::BuildGameScene(*canvasObject, PlayerSceneContent::Template());
    PlayerSceneContent::BuildGameScene(*systems, *runner);
    AttackSceneContent::BuildGameScene(PlayerSceneContent::Template());
    EquipmentSceneContent::BuildWeaponModels();
    FireflySceneContent::BuildGameScene();
}

}  // namespace Content::Scenes
