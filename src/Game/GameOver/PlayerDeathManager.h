#pragma once
// Death, respawn and the player's corpse (a scene singleton).
//
// - Death (the player health's OnBecomeMin, raised on every write that leaves it at its minimum): the
//   game-over screen; once per death (no "GameOver" in the slot yet) the die time now + 120 s is
//   stored under "GameOver" ("MM/dd/yyyy HH:mm:ss") and "Player_Death" {"Source": "Source"} pushed;
//   then the player is marked dead. Nothing waits for the die time.
// - Respawn() (free): the HUD, the player alive, "Player_Death" {"Respawn": "Regular"}, stats raised to
//   at least 25 %, CreateCorpse(), the player moved to SpawnLocation(), "GameOver" deleted.
// - RespawnWithItems() (paid; the screen takes the coins): the HUD, stats at least 50 %,
//   {"Respawn": "Premium"}, alive, "GameOver" deleted. No corpse; an earlier one stays.
// - CreateCorpse(): DeleteCorpse(), a pooled copy of `CorpsePrefab` at the player's place, the whole
//   inventory moved to the storage of the corpse's persistent id (the equipment stays), and the
//   "SerialObject" row {id, "PLAYER_CORPSE_KEY", position, rotation} written. There is never more
//   than one corpse.
// - DeleteCorpse(): the corpse row deleted; with the corpse object of this run its chest storage is
//   deleted and the entity marked for removal (`DestroyComponent`); without one "[GameOverManager] No
//   Spawned Corpses" is logged and the item rows of the row's id are deleted too, so nothing is left
//   under an id no one owns.
// - Load (SaveController::OnLoadFinished): the corpse of the row respawned at its place with its
//   stored id (its items are the rows of that id); a stored "GameOver": dead, on the game-over screen
//   (an unreadable die time reads as now).
// - SpawnLocation(): the point set this run, else "SPAWN_KEY" ("(x.xxx, y.yyy, z.zzz)"), else the
//   spawn controller's position when one is known (see SetSpawnFallback). Setting it stores both.
// Events reach analytics as CompleteAnalyticsEvent "Player_Death" on the root's bus.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "CommonCode/Scriptable/Metrics/SerializedMetric.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/text/DateTime.h"

namespace Architecture::EventManager {
class EventManager;
}
namespace Game::UI {
class GameUIManager;
}
namespace Game::Player {
class PlayerObject;
}

namespace Game::GameOver {

class GameOverUIController;

class PlayerDeathManager : public Patterns::Portable::Singletons::SingletonMono<PlayerDeathManager> {
public:
    static constexpr const char* CORPSE_KEY = "PLAYER_CORPSE_KEY";
    static constexpr const char* GAME_OVER_KEY = "GameOver";
    static constexpr const char* SPAWN_LOCATION_KEY = "SPAWN_KEY";
    static constexpr double DieDelaySeconds = 120.0;
    // Set by the developer panel's immortality switch; the death road does not read it.
    static inline bool DisableGameOver = false;

    Engine::DateTime DieTime() const;
    void SetDieTime(const Engine::DateTime& value);
    bool IsExist() const;
    Engine::Vector3 SpawnLocation();
    void SetSpawnLocation(const Engine::Vector3& value);
    static Engine::Vector3 SavedSpawnLocation();
    static void SetSavedSpawnLocation(const Engine::Vector3& value);
    // Where the respawn point falls back to when none is set or stored (the spawn controller's
    // position); none: the zero vector.
    static void SetSpawnFallback(std::function<std::optional<Engine::Vector3>()> fallback);

    void GameOver();
    void Respawn();
    void RespawnWithItems();
    void SetPlayerDead(bool dead);
    void CreateCorpse();
    Patterns::ECS::GameEntity* SpawnCorpseObject(std::optional<std::int32_t> id);
    void DeleteCorpse();
    void SendCorpseCollectEvent();
    Patterns::ECS::GameEntity* GetSpawnedCorpse() const { return _corpseInstance.Get(); }

    Game::UI::GameUIManager* UIManager() const;
    Game::Player::PlayerObject* PlayerObject() const;
    Architecture::EventManager::EventManager* EventManager() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    // Scene data.
    std::shared_ptr<SerializedAdvancedMetric> PlayerHealth;
    Engine::Ref<Engine::SceneObject> CorpsePrefab;
    Engine::Vector3 _spawnLocation{};

private:
    void Load();
    void LoadCorpse();
    void PlayerStart();
    void WatchHealth();
    void Clear();
    void ShowGameOver();
    void PushDeathEvent(const char* parameter, const char* value);
    // The current game-over screen (looked up again once gone).
    GameOverUIController* Screen();

    Engine::Ref<GameOverUIController> _gameOverUIController;
    Engine::DateTime _dieTime{};
    Engine::Ref<Patterns::ECS::GameEntity> _corpseInstance;
    // The value object whose OnBecomeMin is subscribed (the metric may swap it).
    std::weak_ptr<Patterns::RangedFloat::RangedFloatValue> watched_;
    Engine::EventToken onBecomeMin_, onMetricInitialized_, onLoadFinished_, onPlayerStart_;
};

}  // namespace Game::GameOver
