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
#include "BoatMapSceneContent.h"
#include "BuildHubSceneContent.h"
#include "BuildingSceneContent.h"
#include "CreatureSceneContent.h"
#include "FireflySceneContent.h"
#include "CombatSceneContent.h"
#include "BuildMenuSceneContent.h"
#include "BuildModeSceneContent.h"
#include "ContainersSceneContent.h"
#include "CraftSceneContent.h"
#include "FarmSceneContent.h"
#include "GameScreensSceneContent.h"
#include "DeathSceneContent.h"
#include "DoorBedSignSceneContent.h"
#include "DropSceneContent.h"
#include "EquipScreenSceneContent.h"
#include "ExtractorSceneContent.h"
#include "RewardsSceneContent.h"
#include "EquipmentSceneContent.h"
#include "InputSceneContent.h"
#include "RemoteConfigSceneContent.h"
#include "TouchControlsSceneContent.h"
#include "InteractionSceneContent.h"
#include "IslandSceneContent.h"
#include "ItemToolsSceneContent.h"
#include "ShopScreensContent.h"
#include "PlayerSceneContent.h"
#include "QuestSceneContent.h"
#include "RenderSceneContent.h"
#include "SceneLoadHost.h"
#include "HelperSceneContent.h"
#include "SettingsSceneContent.h"
#include "SurvivalSceneContent.h"
#include "ToolsSceneContent.h"
#include "WorldLookSceneContent.h"
#include "WorldObjectsSceneContent.h"
#include "HintBindingSceneContent.h"
#include "StatisticsSceneContent.h"
#include "ChatSceneContent.h"
#include "CraftHudScreenContent.h"
#include "OffersSceneContent.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

using Packages::SceneLoader::Scenes;

int GameSceneBuilder::Register(Engine::SceneManager& scenes) {
    return scenes.AddScene(Scenes::GAME_SCENE, [](Engine::Scene& scene) { Build(scene); });
}

namespace {

void BuildLoadHost(GameSceneContext& scene) { scene.load = AddSceneLoadHost("SceneLoad", Scenes::MAIN_MENU); }

// The slot's databases and its saving; the entity registry and the runner of the entity systems.
// The game's systems go on this object before `Collect()`, in the order they run: ids are assigned
// before the persistence system queues an entity for restoring.
void BuildSystems(GameSceneContext& scene) {
    Engine::SceneObject* systems = Engine::SceneObject::Create("GameSystems");
    systems->AddComponent<Game::DataBase::DataBaseManager>();
    systems->AddComponent<Patterns::SaveSystems::SaveController>();
    systems->AddComponent<Systems::TimeManager::TimeManager>();
    systems->AddComponent<Game::Core::Development::Systems::GameIdentifierSystem>();
    systems->AddComponent<Game::Core::Development::Systems::SerializationSystem>();
    auto* entities = systems->AddComponent<Patterns::ECS::EntityManager>();
    auto* runner = systems->AddComponent<Patterns::ECS::SystemsManager>();
    runner->_entityManager = entities;
    runner->Collect();
    scene.systems = systems;
    scene.runner = runner;
}

// Items: the registry of the item storages, and the player's inventory (registered on the player's
// start) with its size.
void BuildStorages(const GameSceneContext& /*scene*/) {
    Engine::SceneObject* storages = Engine::SceneObject::Create("ItemStorages");
    storages->AddComponent<Game::Inventory::ItemStorageModel>();
    auto* storageController = storages->AddComponent<Game::Inventory::ItemStorageController>();
    storages->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
        Engine::Ref<Engine::Component>(storageController)};
    Engine::SceneObject* inventory = Engine::SceneObject::Create("Inventory");
    inventory->AddComponent<Game::Inventory::PlayerStorageManager>();
    inventory->AddComponent<Game::Inventory::PlayerStorageSizeController>();
}

// The shop's logic (its screens come with the game screens).
void BuildShop(const GameSceneContext& /*scene*/) {
    Engine::SceneObject* shop = Engine::SceneObject::Create("Shop");
    auto* shopController = shop->AddComponent<ShopController>();
    shop->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
        Engine::Ref<Engine::Component>(shopController)};
}

// The game canvas with its view root; tips: the queue and its bus listener on "GameSystems", the
// panel that shows the current one on the canvas.
void BuildCanvas(GameSceneContext& scene) {
    Engine::SceneObject* canvasObject = Engine::SceneObject::Create("GameCanvas");
    canvasObject->AddComponent<Engine::Canvas>()->SetSortingOrder(10);
    auto* uiRoot = canvasObject->AddComponent<Architecture::Core::View::UIControllerParent>();
    uiRoot->Reset();
    Engine::SceneObject* tipObject = Engine::CreateChild(*canvasObject, "Tips");
    auto* tips = tipObject->AddComponent<Game::Tips::TipsUIController>();
    tips->_panel = Engine::CreateChild(*tipObject, "Panel");
    tips->_tipText = tips->_panel->AddComponent<Engine::Text>();
    tips->Reset();
    auto* tipsManager = scene.systems->AddComponent<Game::Tips::TipsManager>();
    tipsManager->UIContoller = tips;
    scene.systems->AddComponent<Game::Tips::TipsListener>();
    auto* collection = canvasObject->AddComponent<Architecture::Providers::ResourcesProvider::UIMonoAssetsCollection>();
    collection->_root = uiRoot;
    scene.canvas = canvasObject;
}

}  // namespace

// The order of the parts is the order of creation of the scene's objects and components, which the
// headless sessions and the reference scene's world-state hash depend on. The rules it keeps:
// - "SceneLoad", "GameSystems" and "GameCanvas" come before every part that reads `load`, `systems`,
//   `runner` or `canvas` from the record.
// - Equipment after the item storages: its controller subscribes to the storage registry's.
// - The game screens before every part that puts a panel into a screen (item tools, equipment screen,
//   extractor, input, touch controls, containers, build mode, build menu, death); the extractor after
//   the crafting too (it shares the workbench controller).
// - The touch controls after the input (they go under its "UserControlls").
// - On "GameSystems" the world objects' systems ahead of the combat systems (the balance system comes
//   first); every part that adds a system comes before "Player", which puts them in the runner's order.
// - The build hub before build mode and the build menu (their tools hang under it; without it they
//   place nothing); build mode after the containers (the chest screen's upgrade button).
// - "Survival" is the first part that asks for the player template, so the template is built there;
//   combat, death and attack decorate or read the same template.
// - The weapon models after the attack's weapon templates are listed with the prefabs manager.
// - Where no rule binds two parts, their places keep the order of creation as it stands.
const std::vector<GameScenePart>& GameSceneBuilder::Parts() {
    static const std::vector<GameScenePart> parts = {
        {"SceneLoad", BuildLoadHost},
        {"GameSystems", BuildSystems},
        {"ItemStorages", BuildStorages},
        {"Equipment", EquipmentSceneContent::BuildGameScene},
        {"Shop", BuildShop},
        {"GameCanvas", BuildCanvas},
        // The settings, the effects switch, the dynamic resolution and the frame-rate label.
        {"Settings", SettingsSceneContent::BuildGameScene},
        {"Interaction", InteractionSceneContent::BuildGameScene},
        {"Drops", DropSceneContent::BuildGameScene},
        {"Crafting", CraftSceneContent::BuildGameScene},
        {"GameScreens", GameScreensSceneContent::BuildGameScene},
        {"ItemTools", ItemToolsSceneContent::BuildGameScene},
        {"EquipScreen", EquipScreenSceneContent::BuildGameScene},
        {"Extractors", ExtractorSceneContent::BuildGameScene},
        // The farm plot, the wild wheat, the fish spot and the fishing screen (after the game screens
        // and the drops' fishing manager).
        {"Farming", FarmSceneContent::BuildGameScene},
        // The camera render loop, the fires' point lights and the wind; the achievements.
        {"Rendering", RenderSceneContent::BuildGameScene},
        {"Achievements", AchievementSceneContent::BuildGameScene},
        // Screenshots, the lantern's light cone, placed crates and posts, radial slots.
        {"Tools", ToolsSceneContent::BuildGameScene},
        // The HUD's touch controls, attack panel and crosshair.
        {"Input", InputSceneContent::BuildGameScene},
        {"TouchControls", TouchControlsSceneContent::BuildGameScene},
        {"WorldObjects", WorldObjectsSceneContent::BuildGameScene},
        {"Buildings", BuildingSceneContent::BuildGameScene},
        {"BuildHub", BuildHubSceneContent::BuildGameScene},
        {"Combat", CombatSceneContent::BuildGameScene},
        {"Survival", SurvivalSceneContent::BuildGameScene},
        {"Containers", ContainersSceneContent::BuildGameScene},
        {"BuildMode", BuildModeSceneContent::BuildGameScene},
        {"BuildMenu", BuildMenuSceneContent::BuildGameScene},
        {"Death", DeathSceneContent::BuildGameScene},
        // Doors, the bed and the signs with their SignSystem (before the player orders the systems).
        {"DoorsBedsSigns", DoorBedSignSceneContent::BuildGameScene},
        // The raft, the map screen, the HUD's boat tap area and the load of "GlobalMap" (after the game
        // screens, before the player: the map scene loads ahead of the player's spawn).
        {"Boats", BoatMapSceneContent::BuildGameScene},
        // The quest system's context and the HUD menu's quest buttons (after the build menu's "HudMenu").
        {"Quests", QuestSceneContent::BuildGameScene},
        // The player comes from its template once loading has ended; its first frame starts the
        // autosave and loads a slot played before.
        {"CreatureSystems", CreatureSceneContent::BuildSystems},
        {"Player", PlayerSceneContent::BuildGameScene},
        {"Attack", AttackSceneContent::BuildGameScene},
        {"WeaponModels", EquipmentSceneContent::BuildWeaponModels},
        {"Fireflies", FireflySceneContent::BuildGameScene},
        // The radial use menu, the HUD's interaction button and progress fill (after the HUD), and the
        // interaction input bound at each player spawn.
        {"InteractionInterface", InteractionSceneContent::BuildInterface},
        // Island streaming (follows the player's spawn) and the day clock.
        {"Islands", IslandSceneContent::BuildGameScene},
        // Weather, light and fog on the day clock (after "Islands"), the water tiles and the sound zones.
        {"WorldLook", WorldLookSceneContent::BuildGameScene},
        // The home ground's creatures (after "Player": its ground is walkable).
        {"Creatures", CreatureSceneContent::BuildGameScene},
        // The hint controller with its listener (it asks for the "HelperInterface" scene).
        {"Hints", HelperSceneContent::BuildGameScene},
        // The remote configuration's reaction to the ads switch.
        {"RemoteConfig", RemoteConfigSceneContent::BuildGameScene},
        // The hint binder on the HUD (after "Hints": it would otherwise make its own hint controller,
        // and after "Quests", which makes the menu's "Inventory" button); the crafting statistics.
        {"HintBinding", HintBindingSceneContent::BuildGameScene},
        {"Statistics", StatisticsSceneContent::BuildGameScene},
        // The chat object and the radio's template (after the build hub's prefab list and the screens).
        {"Chat", ChatSceneContent::BuildGameScene},
        // The HUD's views over the controls, bars and prompt the parts above made.
        {"CraftHud", CraftHudScreenContent::BuildHud},
        // The rewards model, its controllers and the hidden reward list window and info box.
        {"Rewards", RewardsSceneContent::BuildGameScene},
        // The offers model, controller and the condition-event sources (they bind at the player's start).
        {"Offers", OffersSceneContent::BuildGameScene},
        // The shop canvas's tab bar, item list, confirmation panel and close button (after the screens).
        {"ShopScreens", ShopScreensContent::BuildGameScene},
    };
    return parts;
}

void GameSceneBuilder::Build(Engine::Scene& /*scene*/) {
    GameSceneContext context;
    for (const GameScenePart& part : Parts()) part.build(context);
}

}  // namespace Content::Scenes
