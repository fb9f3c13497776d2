#pragma once
// Creates the player once the scene loader has finished loading, from the player template (`_prefab`)
// at the pose stored in the slot; a slot whose new-game intro is not done gets the intro scene instead.
// A scene controller over PlayerSpawnModel, listed in a start list; `Instance()` is set at creation
// (the last one created wins) and reads none once it is gone.
//
// - Inject: the pose of an old save is migrated (DataMigrator) when the record holds none.
// - Subscribe / Unsubscribe: `TrySpawnPlayer` on the scene loader controller's loading status.
// - TrySpawnPlayer(isLoading): nothing while loading; a player exists: warning "Person Exist";
//   `CanSpawn()` (no load request running): `SpawnPlayer()`; else the error "!Can Spawn".
// - SpawnPlayer(): no "TUTORIAL_DONE" in the slot: the scene "NewGameCutscene" is requested
//   (additive, asynchronous), whose end calls SpawnPlayer again; else `Player` = Spawn(stored pose).
// - Spawn(position, euler degrees): a copy of the template at that pose, named as the template,
//   moved into the loaded "GameScene" (not loaded: a warning, the copy stays in the active scene);
//   OnPlayerSpawned(player); the copy's PlayerObject. No template or no PlayerObject on the copy: an
//   error and none (a copy without a PlayerObject is destroyed).
// The controller's own position is the spawn position of a new slot.
#include <memory>

#include "Architecture/Core/Controller/ControllerMono.h"
#include "Game/PlayerSpawn/PlayerSpawnModel.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::ECS {
class GameEntity;
}
namespace Packages::SceneLoader {
class SceneLoaderModel;
}
namespace Game::Player {
class PlayerObject;
}

namespace Game::PlayerSpawn {

class PlayerSpawnController : public Architecture::Core::Controller::ControllerMono<PlayerSpawnModel> {
public:
    static constexpr const char* GameSceneName = "GameScene";

    // Converts the pose of saves older than the record, kept under the slot keys "PlayerPosition" and
    // "PlayerRotation" (vector texts; read, never written or deleted).
    class DataMigrator {
    public:
        DataMigrator(std::shared_ptr<PlayerSpawnData> data, const Engine::Vector3& defaultPosition);
        // The record holds a pose: either vector differs from zero.
        bool HasRespawnPoint() const;
        // Position: the legacy "PlayerPosition" when stored, else the default position; rotation: the
        // legacy "PlayerRotation" when stored and not empty, else unchanged.
        void Migrate();
        Engine::Vector3 SpawnPosition() const;

    private:
        std::shared_ptr<PlayerSpawnData> _data;
        Engine::Vector3 _defaultPosition;
    };

    static PlayerSpawnController* Instance() { return instance_.Get(); }
    static Engine::Event<Patterns::ECS::GameEntity*>& OnPlayerSpawned();

    Game::Player::PlayerObject* Player() const;
    bool IsPlayerSpawned() const { return Player() != nullptr; }
    void SetPlayer(Game::Player::PlayerObject* player);
    // The scene loader's model, looked up in the model registry on each use (none without a loader).
    Packages::SceneLoader::SceneLoaderModel* SceneLoaderModel() const;
    bool CanSpawn() const;

    void SpawnPlayer();
    Game::Player::PlayerObject* Spawn(const Engine::Vector3& position, const Engine::Vector3& rotation);
    void TrySpawnPlayer(bool isLoading);

    void OnCreate() override;
    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;

    // Scene data: the player template object (carries a PlayerObject).
    Engine::Ref<Engine::SceneObject> _prefab;

private:
    static inline Engine::Ref<PlayerSpawnController> instance_;
    Engine::Ref<Game::Player::PlayerObject> _player;
    std::shared_ptr<DataMigrator> migrator_;
    Engine::EventToken statusToken_;
};

ENGINE_TYPE(PlayerSpawnController, "Game.PlayerSpawn.PlayerSpawnController")
    .Implements<Architecture::Core::Controller::IController>();

}  // namespace Game::PlayerSpawn
