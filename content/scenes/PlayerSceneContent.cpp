/*
 * Defines how a player is put together and prepares the game scene for one. BuildPlayer() is
 * registered as the builder of a template, which Template() hands out and the spawn controller
 * receives as its prefab. BuildGameScene() first sorts the systems found by the runner, then
 * creates the ground and the spawn point, and subscribes to the spawn event so that the
 * interaction point moves to each new player. Summary() works on the live player instance and
 * returns an empty string when there is none.
 */
#include "PlayerSceneContent.h"

#include <typeindex>
#include <vector>

#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "CharacterSceneContent.h"
#include "CombatSceneContent.h"
#include "CommonCode/Portable/Cameras/CameraRotationShake.h"
#include "Game/Character/EquipSystem/EquipVisualController.h"
#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Input/GameInputProcessor.h"
#include "Game/Character/Player/Attack/HumanoidAttack.h"
#include "Game/Character/Player/HumanoidMetrics.h"
#include "Game/Character/Player/LevelingSystem.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Constants/Tags.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Core/ECS/Components/LookPointComponent.h"
#include "Game/Core/ECS/Systems/AIGroupSystem.h"
#include "Game/Creatures/SmartAI/AITameSystem.h"
#include "Game/Core/ECS/Systems/AIMoveSystem.h"
#include "Game/Core/ECS/Systems/AISystem.h"
#include "Game/Core/ECS/Systems/BalanceSystem.h"
#include "Game/Core/ECS/Systems/BattleSoundSystem.h"
#include "Game/Core/ECS/Systems/BattleSystem.h"
#include "Game/Core/ECS/Systems/BuildingSelectionSystem.h"
#include "Game/Core/ECS/Systems/BuildingSystem.h"
#include "Game/Core/ECS/Systems/DestroySystem.h"
#include "Game/Core/ECS/Systems/DissolveSystem.h"
#include "Game/Core/ECS/Systems/DropSystem.h"
#include "Game/Core/ECS/Systems/GameIdentifierSystem.h"
#include "Game/Core/ECS/Systems/LootSystem/LootSystem.h"
#include "Game/Core/ECS/Systems/RespawnSystem.h"
#include "Game/Core/ECS/Systems/SerializationSystem.h"
#include "Game/Core/ECS/Systems/SpawnSystem.h"
#include "Game/Core/ECS/Systems/UpgradeSystem.h"
#include "Game/Core/Interaction/InteractionTriggerModule.h"
#include "Game/PlayerSpawn/PlayerSpawnController.h"
#include "Game/PlayerSpawn/PlayerSpawnModel.h"
#include "SurvivalSceneContent.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "Game/Modules/GameInteractables/SignSystem.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/text/Invariant.h"

namespace Content::Scenes {

namespace {

using namespace Game::Core::Development::Systems;
using Game::Interaction::GameInteractables::SignSystem;

// The order matters: the character, combat and survival builders add their parts to the same root,
// and the player's and the input's fields are then filled by looking those parts up. A lookup
// placed before its builder would find nothing.
void BuildPlayer(Engine::SceneObject& root) {
    auto* player = root.AddComponent<Game::Player::PlayerObject>();
    auto* input = root.AddComponent<Game::Character::Input::GameInputProcessor>();
    input->_attackController = root.AddComponent<Game::Player::HumanoidAttack>();
    CharacterSceneContent::BuildPlayer(root);
    // The humanoid controller is not added in this function, so it is looked up only after the
    // character part has been built.
    input->_controller = root.GetComponent<Game::Character::Humanoid::HumanoidController>();
    CombatSceneContent::BuildPlayer(root);
    SurvivalSceneContent::BuildPlayer(root);
    player->Input = input;
    // Read after all three builders have run. Either lookup may give null, and Summary() then
    // leaves out the matching part of its line.
    player->Metrics = root.GetComponent<Game::Player::HumanoidMetrics>();
    player->LevelController = root.GetComponent<Game::Player::PlayerLevelManager>();
    // The visual controller belongs to the "Model" child and not to the root; without that child
    // the field is left untouched.
    if (Engine::Transform* model = root.GetTransform().Find("Model"))
        player->equipVisualController =
            model->Owner()->GetComponent<Game::Character::EquipSystem::EquipVisualController>();
    // The player's balance id has no design row: the record is the editor's, filled in by the player.
    root.AddComponent<Game::Core::Development::Components::BalanceHandlerComponent>()->SetSourceBalance(
        std::make_shared<Game::DataBase::Classes::SourceBalance>(PlayerSceneContent::TemplateName));
    root.AddComponent<Game::Core::Development::Components::LookPointComponent>();
    // The rig's name starts with the root's own name: under a root called "Hero" the path is
    // "HeroLookRig/FirstPersonView/Camera". It is resolved here, while the root still bears the
    // name the rig was built with. If the path is not found, no shake is added.
    if (Engine::Transform* camera =
            root.GetTransform().Find(std::string(root.Name()) + "LookRig/FirstPersonView/Camera"))
        camera->Owner()->AddComponent<Patterns::Portable::Cameras::CameraRotationShake>();
}

// Puts the runner's systems in the game's order.
void OrderSystems(Engine::SceneObject& systems, Patterns::ECS::SystemsManager& runner) {
    const std::vector<std::type_index>& order = PlayerSceneContent::SystemsOrder();
    // Has to come first, since everything below works on the list of collected systems.
    runner.Collect();
    std::vector<Engine::Ref<Patterns::ECS::AbstractSystem>> ordered;
    // Walking the table on the outside makes the result follow the table's order. With a table of
    // A, B, C and collected systems C, X, A the result is A, C: B has no system and X has no
    // place. Two systems of one type both stay, side by side. A type listed twice in the table
    // would put its system into the result twice.
    for (const std::type_index& type : order)
        for (const auto& system : runner._systems) {
            Patterns::ECS::AbstractSystem* live = system.Get();
            // Compares the exact runtime type, so a class derived from a listed system does not
            // match and needs an entry of its own.
            if (live && std::type_index(typeid(*live)) == type) ordered.push_back(system);
        }
    // The difference counts the systems without a place, including references that have become
    // null: five collected and four ordered logs 1.
    if (ordered.size() != runner._systems.size())
        Engine::Debug::LogError("[PlayerSceneContent] " + std::to_string(runner._systems.size() - ordered.size()) +
                                    " system(s) on " + systems.Name() + " have no place in the runner's order",
                                &runner);
    // The new list replaces the old one, so a system without a place is dropped from the runner
    // and not just moved to the end. A new system therefore has to be entered in SystemsOrder() as
    // well as added to the object.
    runner._systems = std::move(ordered);
}

}  // namespace

// The position in this table is the position in the runner. The table is built at the first call
// and lives until the program ends, so the returned reference stays valid.
const std::vector<std::type_index>& PlayerSceneContent::SystemsOrder() {
    using namespace Game::Core::Development::Systems;
    // The creature system after the balance system (a creature's attacks are found by its balance row),
    // the pose system after the persistence system (stored poses are restored before it first runs),
    // the group system after the pose system.
    // One system a line (a long list would be packed into columns).
    // clang-format off
    static const std::vector<std::type_index> order = {typeid(BalanceSystem),
                                                       typeid(GameIdentifierSystem),
                                                       typeid(SerializationSystem),
                                                       typeid(AISystem),
                                                       typeid(AIMoveSystem),
                                                       typeid(AIGroupSystem),
                                                       typeid(Game::AITameSystem),
                                                       typeid(BattleSystem),
                                                       typeid(DropSystem),
                                                       typeid(DissolveSystem),
                                                       typeid(DestroySystem),
                                                       typeid(RespawnSystem),
                                                       typeid(SpawnSystem),
                                                       typeid(UpgradeSystem),
                                                       typeid(BuildingSystem),
                                                       typeid(BuildingSelectionSystem),
                                                       typeid(BattleSoundSystem),
                                                       typeid(Game::Player::LevelingSystem),
                                                       typeid(LootSystem),
                                                       typeid(Game::Interaction::GameInteractables::SignSystem)};
    // clang-format on
    return order;
}

void PlayerSceneContent::RegisterTemplates(Engine::Templates& templates) {
    // Template() comes through here on each call, so the check keeps a name that is already
    // registered from being registered again.
    if (!templates.Has(TemplateName)) templates.Register(TemplateName, BuildPlayer);
}

Engine::SceneObject* PlayerSceneContent::Template() {
    // Callers have to expect null here: the intro scene, for one, falls back to a bare body.
    if (!Engine::Templates::HasCurrent()) return nullptr;
    RegisterTemplates(Engine::Templates::Current());
    return Engine::Templates::Current().Get(TemplateName);
}

// A player set in the context wins over the shared template. The result can still be null when
// neither exists.
Engine::SceneObject* GameSceneContext::PlayerTemplate() const {
    return player ? player : PlayerSceneContent::Template();
}

void PlayerSceneContent::BuildGameScene(const GameSceneContext& scene) {
    // Both pointers are dereferenced at once, so the context must arrive with its systems object
    // and runner set.
    Engine::SceneObject& systems = *scene.systems;
    Patterns::ECS::SystemsManager& runner = *scene.runner;
    // The systems must already be on the object at this point, as one added later would miss the
    // sorting.
    OrderSystems(systems, runner);

    Engine::SceneObject* ground = Engine::SceneObject::Create("Ground");
    ground->SetTag(Game::Constants::Tags::TERRAIN);  // foundations stand on it
    // The box is 1 high and centred at -0.5, so its upper face lies exactly at height 0. It
    // reaches 100 units from the origin each way along x and z.
    ground->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<Engine::BoxCollider>()->SetSize({200.0f, 1.0f, 200.0f});
    // The creatures walk it; the signs' path follows it.
    ground->AddComponent<Engine::NavMeshSource>()->SetArea(Engine::NavMesh::WalkableArea);

    Engine::SceneObject* spawn = Engine::SceneObject::Create("PlayerSpawn");
    spawn->GetTransform().SetPosition(SpawnPoint);
    spawn->AddComponent<Game::PlayerSpawn::PlayerSpawnModel>();
    auto* controller = spawn->AddComponent<Game::PlayerSpawn::PlayerSpawnController>();
    controller->_prefab = Template();
    // The spawn controller gets a start list of its own, with itself as the single entry.
    spawn->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
        Engine::Ref<Engine::Component>(controller)};
    // The interaction point follows each new player.
    Game::PlayerSpawn::PlayerSpawnController::OnPlayerSpawned().Add(controller, [](Patterns::ECS::GameEntity* player) {
        // Looked up at each spawn and not once while building, so the trigger may appear later
        // than this scene's content. Without a trigger or its follower the spawn simply goes on.
        auto* trigger = Game::Interaction::InteractionTriggerModule::Instance();
        if (auto* follower = trigger ? trigger->_syncerBehaviour.Get() : nullptr)
            follower->SetTargetTransform(&player->GetTransform());
    });
}

std::string PlayerSceneContent::Summary() {
    // Both tests come before the instance is used, so the summary can be asked for before the
    // first spawn.
    if (!Engine::Runtime::HasCurrent() || !Game::Player::PlayerObject::HasInstance()) return {};
    Game::Player::PlayerObject* player = Game::Player::PlayerObject::Instance();
    using Engine::Invariant::FormatFixed;
    using Engine::Invariant::FormatG7;
    const Engine::Vector3 at = player->GetTransform().Position();
    std::string line =
        "  player: at (" + FormatFixed(at.x, 3) + ", " + FormatFixed(at.y, 3) + ", " + FormatFixed(at.z, 3) + ")";
    // Each group of values is added only when its component exists. A player without metrics
    // gives, for instance, "player: at (1.000, 0.000, -2.000), level 3, experience 120".
    // Coordinates have three fixed decimals, the other values only the digits they need.
    if (auto* metrics = player->Metrics.Get())
        line += ", health " + FormatG7(metrics->Health().Value()) + ", thirst " + FormatG7(metrics->Thirst().Value()) +
                ", hunger " + FormatG7(metrics->Hunger().Value()) + ", energy " + FormatG7(metrics->Energy().Value());
    if (auto* level = player->LevelController.Get())
        line += ", level " + std::to_string(level->Level()) + ", experience " + FormatG7(level->Experience());
    return line + "\n";
}

}  // namespace Content::Scenes
