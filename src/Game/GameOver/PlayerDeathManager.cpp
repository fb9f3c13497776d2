/*
 * Takes the player from death to respawn and keeps the corpse in step with the saved game. The
 * watched health value calls GameOver(), which shows the screen and opens the death; Respawn() or
 * RespawnWithItems() then revives the player and ends in Clear(). The "GameOver" key marks an open
 * death: GameOver() tests it and Load() restores the dead state from it. A corpse is an entity, a
 * database row and an item storage tied by one id, so a change to one has to consider the other
 * two.
 */
#include "Game/GameOver/PlayerDeathManager.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "CommonCode/Patterns/ParseExtension.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Player/HumanoidMetrics.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/BuildSystem/SerialObject.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/DestroyComponent.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/ECS/Systems/BattleSystem.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Core/Storage/ItemStorageController.h"
#include "Game/Core/Storage/ItemStorageModel.h"
#include "Game/GameOver/GameOverUIController.h"
#include "Game/Modules/GameInteractables/ChestModule.h"
#include "Game/Modules/GameInteractables/PlayerCorpse.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Services/ConcreteServices/Analytics/CompleteAnalyticsEvent.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/animation/Animator.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Game::GameOver {

ENGINE_TYPE(PlayerDeathManager, "Game.GameOver.PlayerDeathManager");

using Game::BuildSystem::SerialObject;
using Game::DataBase::DataBaseManager;
using Game::Interaction::GameInteractables::ChestModule;
using Game::Interaction::GameInteractables::PlayerCorpse;
using Patterns::SaveSystems::SaveController;
using Systems::TimeManager::TimeManager;

namespace {

// A function-local static is built on first use, so the fallback can be set before any manager
// exists.
std::function<std::optional<Engine::Vector3>()>& SpawnFallback() {
    static std::function<std::optional<Engine::Vector3>()> fallback;
    return fallback;
}

// The limit is a squared length, so vectors shorter than about 0.00001 count as zero.
// SpawnLocation() reads such a vector as "not set".
bool IsZero(const Engine::Vector3& v) { return v.SqrMagnitude() < 9.99999944e-11f; }

std::shared_ptr<SerialObject> CorpseRow() {
    auto db = DataBaseManager::GameDataBase();
    if (!db) return nullptr;
    return db->GetRecord<SerialObject>(
        [](const SerialObject& row) { return row.ObjectId == PlayerDeathManager::CORPSE_KEY; });
}

// Accepts null, so callers can pass PlayerObject() on without a check.
Game::Character::Humanoid::HumanoidController* ControllerOf(Game::Player::PlayerObject* player) {
    return player ? player->Owner()->GetComponentInChildren<Game::Character::Humanoid::HumanoidController>(true)
                  : nullptr;
}

// The item view of a handler id: the registered storage, else a view of its rows.
std::shared_ptr<Game::Inventory::ItemStorage> StorageOf(std::int32_t handlerId) {
    auto* registry = Game::Inventory::ItemStorageController::Instance();
    auto* model = registry ? registry->Model() : nullptr;
    if (auto storage = model ? model->GetStorage(handlerId) : nullptr) return storage;
    return std::make_shared<Game::Inventory::ItemStorage>(handlerId, 0);
}

}  // namespace

void PlayerDeathManager::SetSpawnFallback(std::function<std::optional<Engine::Vector3>()> fallback) {
    SpawnFallback() = std::move(fallback);
}

// ---- properties

Engine::DateTime PlayerDeathManager::DieTime() const {
    // A default DateTime means that no die time is known; the current time then stands in, which
    // leaves no waiting time.
    return _dieTime == Engine::DateTime{} ? TimeManager::RuntimeTime() : _dieTime;
}

void PlayerDeathManager::SetDieTime(const Engine::DateTime& value) {
    _dieTime = value;
    // Writing the key also makes IsExist() true, so from here on the death counts as open.
    if (auto prefs = DataBaseManager::DataBasePrefs()) prefs->WriteKey(GAME_OVER_KEY, value.ToString());
}

bool PlayerDeathManager::IsExist() const {
    auto prefs = DataBaseManager::DataBasePrefs();
    return prefs && prefs->HasKey(GAME_OVER_KEY);
}

Engine::Vector3 PlayerDeathManager::SpawnLocation() {
    // Each source is asked only while the point is still zero: first the scene or run value, then
    // the stored one, then the fallback. The result is kept in _spawnLocation, so later calls skip
    // the lookups once a point is found.
    if (IsZero(_spawnLocation)) _spawnLocation = SavedSpawnLocation();
    if (IsZero(_spawnLocation) && SpawnFallback())
        if (auto point = SpawnFallback()()) _spawnLocation = *point;
    return _spawnLocation;
}

void PlayerDeathManager::SetSpawnLocation(const Engine::Vector3& value) {
    _spawnLocation = value;
    SetSavedSpawnLocation(value);
}

Engine::Vector3 PlayerDeathManager::SavedSpawnLocation() {
    auto prefs = DataBaseManager::DataBasePrefs();
    if (!prefs) return {};
    const auto text = prefs->GetKey<std::string>(SPAWN_LOCATION_KEY);  // missing: logged, ""
    // The zero vector returned here and on a parse error lets SpawnLocation() move on to its
    // fallback.
    if (text.empty()) return {};
    try {
        return Patterns::ParseExtension::ToVector3(text);
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(std::string("[GameOverManager] ") + SPAWN_LOCATION_KEY + " \"" + text +
                                  "\" is not a point: " + e.what());
        return {};
    }
}

// The text has to stay in a form that ToVector3() can parse, since SavedSpawnLocation() reads it
// back.
void PlayerDeathManager::SetSavedSpawnLocation(const Engine::Vector3& value) {
    if (auto prefs = DataBaseManager::DataBasePrefs())
        prefs->WriteKey(SPAWN_LOCATION_KEY, SerialObject::VectorText(value));
}

Game::UI::GameUIManager* PlayerDeathManager::UIManager() const { return Game::UI::GameUIManager::Instance(); }

Game::Player::PlayerObject* PlayerDeathManager::PlayerObject() const { return Game::Player::PlayerObject::Instance(); }

Architecture::EventManager::EventManager* PlayerDeathManager::EventManager() const {
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    return root ? root->EventManager() : nullptr;
}

// ---- lifecycle

void PlayerDeathManager::OnEnable() {
    onLoadFinished_ = SaveController::OnLoadFinished().Add(this, &PlayerDeathManager::Load);
    // Health is not hooked up here but in PlayerStart(), once a player has started.
    onPlayerStart_ = Game::Player::PlayerObject::OnPlayerStart().Add(this, &PlayerDeathManager::PlayerStart);
}

void PlayerDeathManager::OnDisable() {
    SaveController::OnLoadFinished().Remove(onLoadFinished_);
    Game::Player::PlayerObject::OnPlayerStart().Remove(onPlayerStart_);
    if (PlayerHealth) PlayerHealth->OnMetricInitialized.Remove(onMetricInitialized_);
    // lock() fails when the value object is already gone; its listener list went with it, so
    // nothing is left to remove.
    if (auto watched = watched_.lock()) watched->OnBecomeMin.Remove(onBecomeMin_);
    watched_.reset();
}

// Fills the cached screen reference early; the returned pointer is not needed here.
void PlayerDeathManager::OnStart() { Screen(); }

void PlayerDeathManager::PlayerStart() {
    if (!PlayerHealth) {
        Engine::Debug::LogError("[GameOverManager] No player health set: deaths are not handled", this);
        return;
    }
    // Hooks the present value at once, because the event below only reports later initialisations.
    WatchHealth();
    // The metric may get a new value object (a balance's maximum): the death follows it.
    PlayerHealth->OnMetricInitialized.Remove(onMetricInitialized_);
    // Since the old token was removed just above, a second player start does not make
    // WatchHealth() run twice per change.
    onMetricInitialized_ = PlayerHealth->OnMetricInitialized.Add(this, &PlayerDeathManager::WatchHealth);
}

void PlayerDeathManager::WatchHealth() {
    // The old value must be released before the new one is taken; otherwise a replaced value
    // reaching its minimum could still call GameOver(). Because watched_ is weak, it does not keep
    // that old value alive.
    if (auto watched = watched_.lock()) watched->OnBecomeMin.Remove(onBecomeMin_);
    watched_.reset();
    if (!PlayerHealth) return;
    const auto& value = PlayerHealth->Metric();
    watched_ = value;
    onBecomeMin_ = value->OnBecomeMin.Add(this, &PlayerDeathManager::GameOver);
}

GameOverUIController* PlayerDeathManager::Screen() {
    // The search is repeated until it succeeds, so a UI manager that appears later is still found.
    if (!_gameOverUIController)
        if (auto* screens = UIManager())
            _gameOverUIController = screens->Owner()->GetComponentInChildren<GameOverUIController>(true);
    return _gameOverUIController.Get();
}

void PlayerDeathManager::ShowGameOver() {
    auto* screens = UIManager();
    auto* screen = Screen();
    if (screens && screen) screens->SetActiveController(screen);
}

void PlayerDeathManager::PushDeathEvent(const char* parameter, const char* value) {
    using Services::ConcreteServices::Analytics::AnalyticsParam;
    using Services::ConcreteServices::Analytics::CompleteAnalyticsEvent;
    // Without an architecture root there is no bus, and the event is dropped.
    if (auto* bus = EventManager())
        bus->PushEvent(CompleteAnalyticsEvent("Player_Death", {AnalyticsParam(parameter, value)}));
}

// ---- death and respawn

void PlayerDeathManager::GameOver() {
    ShowGameOver();
    // GameOver() can run several times during one death. If the first call comes at 12:00:00,
    // 12:02:00 is stored; a call at 12:00:10 finds the key, leaves that time alone and pushes no
    // second event, but still shows the screen and marks the player dead.
    if (!IsExist()) {
        SetDieTime(TimeManager::RuntimeTime().AddSeconds(DieDelaySeconds));
        PushDeathEvent("Source", "Source");
    }
    SetPlayerDead(true);
}

void PlayerDeathManager::SetPlayerDead(bool dead) {
    auto* player = PlayerObject();
    if (!player) return;
    // Only revival touches DeadComponent; marking the player dead adds none here and just switches
    // the hand and look IK, the animation and the stats tick.
    if (!dead) player->Destroy<Game::Core::Development::Systems::BattleSystem::DeadComponent>();
    if (auto* controller = ControllerOf(player)) {
        controller->SetActiveHandsIK(!dead);
        controller->DoLookIk = !dead;
        if (auto* animator = controller->_animator.Get()) animator->SetBool("IsDead", dead);
    }
    if (auto* metrics = player->Owner()->GetComponent<Game::Player::HumanoidMetrics>()) metrics->IsStatsTick = !dead;
}

void PlayerDeathManager::Respawn() {
    if (auto* screens = UIManager()) screens->SetActiveController<Game::UI::GameCanvasUIController>();
    // Sets the field directly: SetDieTime() would also write the key that marks a death as open.
    _dieTime = TimeManager::RuntimeTime();
    SetPlayerDead(false);
    PushDeathEvent("Respawn", "Regular");
    auto* player = PlayerObject();
    if (auto* metrics = player ? player->Owner()->GetComponent<Game::Player::HumanoidMetrics>() : nullptr)
        metrics->SetStats(0.25f);
    // Must come before the move below, because the corpse takes its place from the player's
    // controller, which still stands where the player died.
    CreateCorpse();
    if (auto* controller = ControllerOf(player)) controller->GetTransform().SetPosition(SpawnLocation());
    Clear();
}

// Leaves out two steps of Respawn(), the corpse and the move to the spawn point, so the player
// gets up on the spot with the inventory untouched. The coins have to be taken by the caller, as
// nothing here checks for payment.
void PlayerDeathManager::RespawnWithItems() {
    if (auto* screens = UIManager()) screens->SetActiveController<Game::UI::GameCanvasUIController>();
    _dieTime = TimeManager::RuntimeTime();
    auto* player = PlayerObject();
    if (auto* metrics = player ? player->Owner()->GetComponent<Game::Player::HumanoidMetrics>() : nullptr)
        metrics->SetStats(0.5f);
    PushDeathEvent("Respawn", "Premium");
    SetPlayerDead(false);
    Clear();
}

void PlayerDeathManager::Clear() {
    Engine::Debug::Log("Clear", this);
    // With the key gone, the next GameOver() counts as a new death and a later load does not bring
    // the player back dead.
    if (auto prefs = DataBaseManager::DataBasePrefs()) prefs->DeleteKey(GAME_OVER_KEY);
}

// ---- the corpse

void PlayerDeathManager::CreateCorpse() {
    // Has to run before the spawn: SpawnCorpseObject() overwrites _corpseInstance, so a later
    // deletion would hit the new corpse and its storage instead of the old one.
    DeleteCorpse();
    auto* corpse = SpawnCorpseObject(std::nullopt);
    // Leaving here keeps the inventory with the player, as nothing has been moved yet.
    if (!corpse) return;
    if (auto* controller = ControllerOf(PlayerObject()))
        corpse->GetTransform().SetPositionAndRotation(controller->GetTransform().Position(),
                                                      controller->GetTransform().Rotation());
    auto* idComponent = corpse->Get<Game::Core::Development::Components::GameIdComponent>();
    // The same id names the storage that receives the items and goes into the row, which is how
    // LoadCorpse() can join corpse and items again. An entity without the component gives 0.
    const std::int32_t id = idComponent ? idComponent->HandlerId() : 0;
    if (id == Game::Inventory::ItemStorage::InventoryHandlerId) {
        // The inventory's own id: nothing could be told apart. The items stay where they are.
        Engine::Debug::LogError(
            "[GameOverManager] The corpse has no persistent id: the inventory stays with the player", this);
    } else if (auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage()) {
        inventory->ReplaceStorage(id);  // refused (logged): the items stay in the inventory
    }
    // Written after the corpse has been placed, since the row records the object's position and
    // rotation. DeleteCorpse() and LoadCorpse() both start from this row.
    if (auto db = DataBaseManager::GameDataBase())
        db->WriteSingle(std::make_shared<SerialObject>(id, CORPSE_KEY, *corpse->Owner()), true);
}

Patterns::ECS::GameEntity* PlayerDeathManager::SpawnCorpseObject(std::optional<std::int32_t> id) {
    auto* prefab = CorpsePrefab.Get();
    Engine::SceneObject* copy = prefab ? Patterns::Pool::SmartPool::Instance()->Spawn(prefab) : nullptr;
    auto* entity = copy ? copy->GetComponent<Patterns::ECS::GameEntity>() : nullptr;
    if (!entity) {
        Engine::Debug::LogError("[GameOverManager] The corpse template has no entity: no corpse", this);
        return nullptr;
    }
    // A load passes the stored id, and it is set before the chest module is requested, so the
    // module meets the right id from the start. CreateCorpse() passes none and uses the id the
    // entity already has.
    if (id) entity->GetOrCreate<Game::Core::Development::Components::GameIdComponent>()->SetHandlerId(*id);
    // GetOrCreate keeps a component the copy already carries, so a template that includes one does
    // not end up with two.
    entity->GetOrCreate<ChestModule>();
    entity->GetOrCreate<PlayerCorpse>();
    if (auto* animator = copy->GetComponentInChildren<Engine::Animator>(true)) {
        animator->SetBool("IsDead", true);
        animator->Update(10.0f);  // straight into the final death pose
    }
    // DeleteCorpse() relies on this reference to tell a corpse spawned in this run from one known
    // only by its row.
    _corpseInstance = entity;
    return entity;
}

void PlayerDeathManager::DeleteCorpse() {
    auto row = CorpseRow();
    // The row decides whether there is a corpse: without it nothing is deleted, even if an entity
    // is still referenced.
    if (!row) return;
    // Needs no null check, as the row just found came from this database.
    auto db = DataBaseManager::GameDataBase();
    db->Delete(row);
    auto* corpse = _corpseInstance.Get();
    if (!corpse) {
        Engine::Debug::LogWarning("[GameOverManager] No Spawned Corpses", this);
        // Its items would stay under an id no one owns.
        StorageOf(row->InstanceId)->DeleteStorage();
        return;
    }
    // Marked first: the storage's last change then finds a corpse that is going, not one emptied.
    corpse->CreateAndAdd<Game::Core::Development::Components::DestroyComponent>();
    if (auto* chest = corpse->Get<ChestModule>()) chest->Storage()->DeleteStorage();
}

void PlayerDeathManager::SendCorpseCollectEvent() { PushDeathEvent("CorpseDestroy", ""); }

void PlayerDeathManager::Load() {
    // Runs before the key is checked, because a corpse from an earlier free respawn can exist
    // while no death is open.
    LoadCorpse();
    auto prefs = DataBaseManager::DataBasePrefs();
    if (!prefs || !prefs->HasKey(GAME_OVER_KEY)) return;
    const auto stored = Engine::DateTime::Parse(prefs->GetKey<std::string>(GAME_OVER_KEY));
    // Assigned directly because the text is already stored; an unreadable one becomes the default
    // value that DieTime() replaces with the current time.
    _dieTime = stored ? *stored : Engine::DateTime{};
    SetPlayerDead(true);
    ShowGameOver();
}

void PlayerDeathManager::LoadCorpse() {
    auto row = CorpseRow();
    if (!row) return;
    // Passing the row's id links the new entity to the items saved under it; a fresh id would
    // leave them out of reach.
    auto* corpse = SpawnCorpseObject(row->InstanceId);
    if (!corpse) return;
    try {
        // Both arguments are evaluated before the call, so an unreadable rotation also leaves the
        // position unchanged instead of applying half of the row.
        corpse->GetTransform().SetPositionAndRotation(row->ParsedPosition(),
                                                      Engine::Quaternion::Euler(row->EulerRotation()));
    } catch (const std::exception& e) {
        // A damaged place keeps the corpse and its items; it lies where the pool put it.
        Engine::Debug::LogError("[GameOverManager] The corpse row's place is not readable: " + std::string(e.what()),
                                this);
    }
}

}  // namespace Game::GameOver
