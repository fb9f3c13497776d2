// The player.
// - `SpawnPlayer`: the "Player" template copied into the game scene with its hooks, the registry and
//   every entity system's creation step on it (target: at most 2 ms).
// - One game-scene frame: the player running (its controller's move every frame) among 50 world
//   objects with their receivers, drop modules and the entity systems in the game's order (reported).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "CommonCode/Patterns/ECS/EntityManager.h"
#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "CommonCode/Scriptable/Powerups/EffectsController.h"
#include "CommonCode/Scriptable/Powerups/EffectsDescriptionController.h"
#include "CommonCode/Scriptable/Powerups/EffectsFactory.h"
#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Character/EquipSystem/EquipModel.h"
#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Player/LevelingSystem.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/BalanceIdComponent.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/ECS/Systems/BalanceSystem.h"
#include "Game/Core/ECS/Systems/BattleSoundSystem.h"
#include "Game/Core/ECS/Systems/BattleSystem.h"
#include "Game/Core/ECS/Systems/BuildingSelectionSystem.h"
#include "Game/Core/ECS/Systems/BuildingSystem.h"
#include "Game/Core/ECS/Systems/DestroySystem.h"
#include "Game/Core/ECS/Systems/DissolveSystem.h"
#include "Game/Core/ECS/Systems/DropSystem.h"
#include "Game/Core/ECS/Systems/GameIdentifierSystem.h"
#include "Game/Core/ECS/Systems/RespawnSystem.h"
#include "Game/Core/ECS/Systems/SerializationSystem.h"
#include "Game/Core/ECS/Systems/SpawnSystem.h"
#include "Game/Core/ECS/Systems/UpgradeSystem.h"
#include "Game/Cutscene/NewGameCutscene.h"
#include "Game/Drop/DropManager.h"
#include "Game/Environment/EnvironmentObject.h"
#include "Game/PlayerSpawn/PlayerSpawnController.h"
#include "Game/PlayerSpawn/PlayerSpawnModel.h"
#include "PlayerSceneContent.h"
#include "support/SlotScene.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scenes/Templates.h"

namespace {

using namespace Game::Core::Development::Systems;

// Times creating the player through the spawn controller, and one frame of a populated scene with
// that player running. Scene prepares both: the design database is copied first, then templates
// are registered, then managers, entity systems, ground and spawn point are created in one batch,
// followed by a frame. The spawn benchmark removes the player between iterations with the clock
// paused, while the frame benchmark moves it from a phase handler. A missing player is reported as
// an error instead of a time.
template <class C>
C* Listed(Engine::SceneObject& host) {
    auto* component = host.AddComponent<C>();
    // Gives the helper a list holding just this controller. The constructor calls this only while
    // its batch is open, so the list is filled before the batch closes.
    host.AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
        Engine::Ref<Engine::Component>(component)};
    return component;
}

// The game scene's pieces the player meets, over a slot file and the packaged design data.
class Scene {
public:
    // The member slot_ is already constructed when this body starts, which is why Runtime() can be
    // used here.
    Scene() {
        // Without an overwrite option copy_file throws if the target exists, so each Scene has to
        // start with a persistent folder that doesn't hold this database yet.
        std::filesystem::copy_file(std::string(ISLES_CONTENT_DIR) + "/BalanceUltimate.db",
                                   std::filesystem::path(Engine::Paths::PersistentFolder()) / "BalanceUltimate.db");
        templates_ = std::make_unique<Engine::Templates>(Runtime());
        // Registration has to precede the Get call below, which fetches the player template by
        // name.
        Content::Scenes::PlayerSceneContent::RegisterTemplates(*templates_);
        {
            // The batch spans all the wiring: controller lists, the registry link and the spawn
            // prefab are set before its scope ends, and the first frame runs only after that.
            Engine::Runtime::Batch batch(Runtime());
            auto* equipment = Engine::SceneObject::Create("Equipment");
            equipment->AddComponent<Game::Character::EquipSystem::EquipModel>();
            Listed<Game::Character::EquipSystem::EquipController>(*equipment);
            auto* effects = Engine::SceneObject::Create("Effects");
            effects->AddComponent<Effects::PowerupEffects::EffectsFactory>();
            effects->AddComponent<Effects::PowerupEffects::EffectsDescriptionController>();
            Listed<Effects::PowerupEffects::EffectsController>(*effects);
            Engine::SceneObject::Create("Drops")->AddComponent<Game::Drop::DropManager>();

            Engine::SceneObject* systems = Engine::SceneObject::Create("GameSystems");
            // The fourteen systems share one object and are added in a deliberate order. A new one
            // belongs above the Collect call, in its place in the sequence.
            systems->AddComponent<BalanceSystem>();
            systems->AddComponent<GameIdentifierSystem>();
            systems->AddComponent<SerializationSystem>();
            systems->AddComponent<BattleSystem>();
            systems->AddComponent<DropSystem>();
            systems->AddComponent<DissolveSystem>();
            systems->AddComponent<DestroySystem>();
            systems->AddComponent<RespawnSystem>();
            systems->AddComponent<SpawnSystem>();
            systems->AddComponent<UpgradeSystem>();
            systems->AddComponent<BuildingSystem>();
            systems->AddComponent<BuildingSelectionSystem>();
            systems->AddComponent<BattleSoundSystem>();
            systems->AddComponent<Game::Player::LevelingSystem>();
            auto* registry = systems->AddComponent<Patterns::ECS::EntityManager>();
            auto* runner = systems->AddComponent<Patterns::ECS::SystemsManager>();
            // The runner gets its registry before Collect, with all the systems already attached.
            runner->_entityManager = registry;
            runner->Collect();

            Engine::SceneObject* ground = Engine::SceneObject::Create("Ground");
            // Half of the 1 m thickness is below this centre and half above, so the top surface is
            // at y = 0, where the world objects are placed.
            ground->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
            ground->AddComponent<Engine::BoxCollider>()->SetSize({200.0f, 1.0f, 200.0f});

            auto* point = Engine::SceneObject::Create("PlayerSpawn");
            point->AddComponent<Game::PlayerSpawn::PlayerSpawnModel>();
            spawn = Listed<Game::PlayerSpawn::PlayerSpawnController>(*point);
            spawn->_prefab = templates_->Get(Content::Scenes::PlayerSceneContent::TemplateName);
        }
        Runtime().Step(1.0f / 60.0f);
        // Marks the new-game cutscene as done before either benchmark spawns the player.
        Game::Cutscene::Cutscene::Custom::NewGameCutscene::SetIsDone(true);
    }
    Engine::Runtime& Runtime() { return slot_.Runtime(); }

    // Adds one environment object with its own batch, so position and both ids are set before the
    // batch closes. The balance id also serves as the object's name. Callers pass a different id
    // for each object.
    void WorldObject(const char* balanceId, const Engine::Vector3& at, int id) {
        Engine::Runtime::Batch batch(Runtime());
        Engine::SceneObject* object = Engine::SceneObject::Create(balanceId);
        object->GetTransform().SetPosition(at);
        object->AddComponent<Game::Core::Development::Components::GameIdComponent>()->SetHandlerId(id);
        object->AddComponent<Game::Core::Development::Components::BalanceIdComponent>()->SetBalanceId(balanceId);
        object->AddComponent<Game::Environment::EnvironmentObject>();
    }

    // Set in the constructor and not owned here; it is a component of the PlayerSpawn object.
    Game::PlayerSpawn::PlayerSpawnController* spawn = nullptr;

private:
    // Declared ahead of templates_, so it is constructed first and outlives them.
    Bench::SlotScene slot_{"isles-bench-player"};
    std::unique_ptr<Engine::Templates> templates_;  // destroyed before the runtime
};

void BM_SpawnPlayer(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        // This call is the timed work; the checks and the clean-up below run with the clock
        // paused.
        scene.spawn->SpawnPlayer();
        state.PauseTiming();
        Game::Player::PlayerObject* player = scene.spawn->Player();
        // Both the controller's own pointer and the global instance must be there for the spawn to
        // count.
        if (!player || !Game::Player::PlayerObject::HasInstance()) {
            state.SkipWithError("no player was created");
            // SkipWithError only records the error, so the loop has to be left explicitly.
            break;
        }
        // Immediate destruction clears the player before the next iteration spawns another, so
        // players don't pile up and each spawn starts from the same scene.
        scene.Runtime().DestroyImmediate(player->Owner());
        // The look rig is looked up by name and removed separately from the player's object. The
        // lookup may find nothing, in which case there is nothing to remove.
        if (Engine::SceneObject* rig = scene.Runtime().FindObject("PlayerLookRig"))
            scene.Runtime().DestroyImmediate(rig);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SpawnPlayer)->Unit(benchmark::kMicrosecond);

void BM_GameSceneFrameWithThePlayerRunning(benchmark::State& state) {
    Scene scene;
    // Kinds alternate over a grid of ten columns and five rows, 4 m apart. For i = 13 the object
    // is a Rock at x = 3 * 4 - 20 = -8 and z = 1 * 4 + 5 = 9, with id 7113.
    const char* kinds[] = {"OakTree", "Rock"};
    for (int i = 0; i < 50; ++i)
        scene.WorldObject(kinds[i % 2],
                          {static_cast<float>(i % 10) * 4.0f - 20.0f, 0.0f, static_cast<float>(i / 10) * 4.0f + 5.0f},
                          7100 + i);
    scene.spawn->SpawnPlayer();
    // One untimed frame follows the spawn, so the first frame of the new player isn't part of the
    // figure.
    scene.Runtime().Step(1.0f / 60.0f);
    // A missing player and a player without a controller both end up as null, so one test below
    // covers the two.
    auto* controller = scene.spawn->Player() ? scene.spawn->Player()->HumanoidController.Get() : nullptr;
    if (!controller) {
        state.SkipWithError("no player controller");
        return;
    }
    // The handler issues the move in the Routines phase of every frame, so its cost belongs to the
    // measured frame. It captures a raw pointer, so the player must stay alive while the handler
    // is registered.
    const std::uint64_t push = scene.Runtime().AddPhaseHandler(Engine::FramePhase::Routines, [controller] {
        controller->Move(Engine::Vector2(0.3f, 1.0f), Game::Character::Humanoid::MoveState::Run);
    });
    // One iteration is one frame of 1/60 s.
    for (auto _ : state) scene.Runtime().Step(1.0f / 60.0f);
    // Removed while the scene still exists, using the token that AddPhaseHandler returned.
    scene.Runtime().RemovePhaseHandler(push);
}
BENCHMARK(BM_GameSceneFrameWithThePlayerRunning)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
