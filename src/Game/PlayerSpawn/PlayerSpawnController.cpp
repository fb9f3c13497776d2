/*
 * Turns the end of a scene load into a player in the world. The loader's status event drives
 * TrySpawnPlayer, which goes on to SpawnPlayer only when no player exists and no load is active;
 * SpawnPlayer then chooses between the intro scene and Spawn. The pose is read from the model's
 * record, which Inject may first fill from an old save, so Inject has to run before the first
 * spawn.
 */
#include "Game/PlayerSpawn/PlayerSpawnController.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Model/ModelManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "CommonCode/Packages/SceneLoader/LoadSceneRequest.h"
#include "CommonCode/Packages/SceneLoader/SceneLoaderController.h"
#include "CommonCode/Packages/SceneLoader/SceneLoaderModel.h"
#include "CommonCode/Packages/SceneLoader/Scenes.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Cutscene/NewGameCutscene.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/log/Debug.h"

namespace Game::PlayerSpawn {

using Game::Player::PlayerObject;

// The event is a local static shared by all controllers and built on first use, so listeners can
// register before a controller exists.
Engine::Event<Patterns::ECS::GameEntity*>& PlayerSpawnController::OnPlayerSpawned() {
    static Engine::Event<Patterns::ECS::GameEntity*> event;
    return event;
}

PlayerObject* PlayerSpawnController::Player() const { return _player.Get(); }

void PlayerSpawnController::SetPlayer(PlayerObject* player) { _player = player; }

Packages::SceneLoader::SceneLoaderModel* PlayerSpawnController::SceneLoaderModel() const {
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    auto* models = root ? root->ModelManager() : nullptr;
    return models ? models->GetModel<Packages::SceneLoader::SceneLoaderModel>() : nullptr;
}

// A missing loader model counts as nothing loading, so spawning is allowed.
bool PlayerSpawnController::CanSpawn() const {
    auto* loader = SceneLoaderModel();
    return !loader || !loader->IsActive();
}

void PlayerSpawnController::OnCreate() {
    ControllerMono::OnCreate();
    instance_ = this;
}

void PlayerSpawnController::Inject() {
    ControllerMono::Inject();
    PlayerSpawnModel* model = Model();
    if (!model) return;
    // The migrator shares the model's record through the pointer, so Migrate changes what
    // SpawnPlayer later reads.
    migrator_ = std::make_shared<DataMigrator>(model->Data(), GetTransform().Position());
    // Checked first so that legacy keys never overwrite a newer pose. Position (0,0,0) with
    // rotation (0,90,0) already counts as a stored pose.
    if (!migrator_->HasRespawnPoint()) migrator_->Migrate();
}

void PlayerSpawnController::Subscribe() {
    ControllerMono::Subscribe();
    // Drops the earlier handler, otherwise a repeated Subscribe would run TrySpawnPlayer twice for
    // one status.
    Unsubscribe();
    auto* loader = SceneLoaderModel();
    if (auto* controller = loader ? loader->Controller() : nullptr)
        statusToken_ = controller->OnLoadingStatus.Add(this, &PlayerSpawnController::TrySpawnPlayer);
}

void PlayerSpawnController::Unsubscribe() {
    auto* loader = SceneLoaderModel();
    if (auto* controller = loader ? loader->Controller() : nullptr) controller->OnLoadingStatus.Remove(statusToken_);
    statusToken_ = {};
    ControllerMono::Unsubscribe();
}

void PlayerSpawnController::TrySpawnPlayer(bool isLoading) {
    if (isLoading) return;
    // Asks PlayerObject rather than `_player`, so a player created elsewhere also blocks a second
    // one.
    if (PlayerObject::HasInstance()) {
        Engine::Debug::LogWarning("Person Exist", this);
        return;
    }
    if (CanSpawn()) {
        SpawnPlayer();
        return;
    }
    Engine::Debug::LogError("!Can Spawn", this);
}

// Checks neither for an existing player nor for a running load; a caller that does not come
// through TrySpawnPlayer has to know both.
void PlayerSpawnController::SpawnPlayer() {
    if (!Game::Cutscene::Cutscene::Custom::NewGameCutscene::IsDone()) {
        auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
        if (auto* bus = root ? root->EventManager() : nullptr) {
            bus->PushEvent(Packages::SceneLoader::LoadSceneRequest(Packages::SceneLoader::Scenes::CUTSCENE,
                                                                   Engine::LoadSceneMode::Additive));
        } else {
            Engine::Debug::LogError("[PlayerSpawnController] No event bus: the new-game intro cannot be loaded", this);
        }
        return;
    }
    PlayerSpawnModel* model = Model();
    if (!model) {
        Engine::Debug::LogError("[PlayerSpawnController] No spawn model: the player is not created", this);
        return;
    }
    // Needs no null check: the model replaces a null record with an empty one.
    const auto data = model->Data();
    // A failed Spawn returns none and so also clears the earlier reference.
    _player = Spawn(data->PlayerPosition, data->PlayerRotation);
}

PlayerObject* PlayerSpawnController::Spawn(const Engine::Vector3& position, const Engine::Vector3& rotation) {
    Engine::SceneObject* prefab = _prefab.Get();
    if (!prefab) {
        Engine::Debug::LogError("[PlayerSpawnController] No player template: the player is not created", this);
        return nullptr;
    }
    Engine::Runtime& runtime = Engine::Runtime::Current();
    Engine::SceneObject* copy = runtime.Instantiate(*prefab, position, Engine::Quaternion::Euler(rotation));
    copy->SetName(prefab->Name());
    auto* player = copy->GetComponent<PlayerObject>();
    if (!player) {
        Engine::Debug::LogError("[PlayerSpawnController] The template " + prefab->Name() + " has no PlayerObject",
                                this);
        runtime.DestroyImmediate(copy);
        return nullptr;
    }
    if (Engine::Scene* scene = runtime.FindScene(GameSceneName))
        runtime.MoveObjectToScene(copy, scene);
    else
        Engine::Debug::LogWarning(std::string("[PlayerSpawnController] ") + GameSceneName +
                                      " is not loaded: the player stays in the active scene",
                                  this);
    // Raised after the move, so listeners find the player in its final scene. `_player` is
    // assigned only once Spawn returns, so they should use the argument, not Player().
    OnPlayerSpawned().Raise(player);
    return player;
}

}  // namespace Game::PlayerSpawn
