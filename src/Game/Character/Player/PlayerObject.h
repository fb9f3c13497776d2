#pragma once
// The player character as an entity (a `BalanceEntity`): the hub through which the rest of the game
// reaches the player (its damage receiver, stats, level, attack module, character controller and
// camera shake). One exists at a time; the player spawn copies it from the "Player" template.
//
// - `Instance()`: the stored player while it exists, else the first active one in the loaded scenes
//   (stored once its creation step has ended), else none; it never creates one. `HasInstance()`: a
//   stored player exists; it never searches. The player stores itself at the end of its creation
//   step: inside `Initialize` and the systems' `OnEntityCreate` it runs, `HasInstance()` is false
//   while `Instance()` already finds it. `Body()`: the transform of the player's damage receiver.
// - Creation: the entity's creation step (`Initialize`, then the registry and every system's
//   `OnEntityCreate`, among them the battle system's set-up of the receiver), then the equipment
//   controller is made the receiver's armour again (the battle system puts a design-row armour in its
//   place), the player is stored, and "Player created" is logged (information).
// - `Initialize()`: the binding walk; a `PlayerEffectHandler` added; the balance record written
//   (`SourceName` the balance id, `FoodChain` 25, `MaxHealth` the health metric's maximum, `DropPeriod`
//   -1); the receiver found or made, the equipment controller its armour; `Attack`, the level manager,
//   `_cameraShake` (found on the object or a descendant, else added), the metrics, and
//   `HumanoidController` from `Input`. A template part that is missing (input processor, metrics, level
//   manager, balance record) is logged and its step skipped.
// - Enabled: `InitializeLookAt` on `LookAt::OnTargetRequest`, `FallDefence` on
//   `LocationManager::OnLoadingStateChanged`, camera shakes on the receiver's `OnDamageReceived` (1 for
//   0.3 s) and its block module's `OnBlock` (0.5 for 0.3 s), `HandleWeaponEquip` on the equipment
//   controller's `OnRecordEquipped` when one exists. Disabled: all of them removed.
// - First frame: `OnPlayerStart`, then the look point follows the first-person camera's target.
//   Every frame: `OnPlayerUpdate`. Both are class-wide and outlive the player; subscribers run in
//   subscription order, and an exception thrown by one ends that raise for the later ones.
#include <memory>

#include "CommonCode/Scriptable/Powerups/EffectsHandlerComponent.h"
#include "Game/Core/DataBase/Classes/AttackData.h"
#include "Game/Core/DataBase/Classes/IEquipBalance.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "Game/Environment/BalanceEntity.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"

namespace Game::Character::Input {
class GameInputProcessor;
}
namespace Game::Character::Humanoid {
class HumanoidController;
class StaminaModule;
}  // namespace Game::Character::Humanoid
namespace Game::Character::EquipSystem {
class EquipController;
class EquipVisualController;
}  // namespace Game::Character::EquipSystem
namespace Game::CombatSystem {
class DamageReceiver;
}
namespace Game::Core::Development::Components {
class LookPointComponent;
}
namespace Patterns::Portable::Cameras {
class CameraRotationShake;
class LookAt;
}  // namespace Patterns::Portable::Cameras

namespace Game::Player {

class HumanoidAttack;
class HumanoidMetrics;
class PlayerEffectHandler;
class PlayerLevelManager;

class PlayerObject : public Game::Environment::BalanceEntity {
public:
    using GameEntity::Initialize;
    using AttackData = Game::DataBase::Classes::AttackData;
    using BalancePtr = std::shared_ptr<Game::DataBase::Classes::IEquipBalance>;

    static constexpr float BlockShakeForce = 0.5f;
    static constexpr float HitShakeForce = 1.0f;
    static constexpr float ShakeSeconds = 0.3f;

    static Engine::Event<>& OnPlayerStart();
    static Engine::Event<>& OnPlayerUpdate();
    static PlayerObject* Instance();
    static bool HasInstance();
    // Forgets the stored player (a player handing over to another one).
    static void ClearInstance();
    static Engine::Transform* Body();

    // Raise the two events (nothing happens without subscribers).
    static void PlayerStart();
    static void PlayerUpdate();
    // Whether the object is the player's: it carries a PlayerObject.
    static bool Is(const Engine::SceneObject* object);

    // Looked up on each use.
    Game::CombatSystem::DamageReceiver* DamageReceiver();
    Game::Character::Humanoid::StaminaModule* StaminaModule();
    PlayerEffectHandler* GetPlayerEffectHandler() const;
    Game::Character::EquipSystem::EquipVisualController* EquipVisualController() const;
    std::shared_ptr<Game::DataBase::Classes::SourceBalance> SourceBalance();
    Game::Core::Development::Components::LookPointComponent* LookPointComponent();
    Patterns::Portable::Cameras::CameraRotationShake* CameraShake() const;
    // The transform of the input processor's attack controller, else of `Attack`; the battle system
    // names it as the killer of the player's hits.
    Engine::Transform* AttackTransform();

    void HandleWeaponEquip(const Game::Inventory::ItemRecordPtr& itemRecord, bool state, const BalancePtr& balance);
    void InitializeLookAt(Patterns::Portable::Cameras::LookAt* obj);
    void FallDefence(bool state);
    void ProcessCameraShake(const AttackData& obj);
    void ProcessCameraShake(const AttackData& data, Engine::Transform* sender);

    void OnCreate() override;
    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;

    // Template data.
    Engine::Ref<Game::Character::Input::GameInputProcessor> Input;
    Engine::Ref<HumanoidMetrics> Metrics;
    Engine::Ref<PlayerLevelManager> LevelController;
    Engine::Ref<Game::Character::EquipSystem::EquipVisualController> equipVisualController;
    // Set by Initialize.
    Engine::Ref<PlayerEffectHandler> playerEffectHandler;
    Engine::Ref<HumanoidAttack> Attack;
    Engine::Ref<Game::Character::Humanoid::HumanoidController> HumanoidController;

private:
    static Engine::Ref<PlayerObject>& Stored();
    void WriteBalance();
    void UseEquipmentAsArmour();

    Engine::Ref<Patterns::Portable::Cameras::CameraRotationShake> _cameraShake;
    Engine::Ref<Game::Character::Humanoid::StaminaModule> _staminaModule;
    bool created_ = false;

    // What the enable step subscribed to, so that the disable step removes exactly that.
    Engine::EventToken lookToken_, fallToken_, hitToken_, blockToken_, equipToken_;
    Engine::Ref<Game::CombatSystem::DamageReceiver> subscribedReceiver_;
    Engine::Ref<Game::Character::EquipSystem::EquipController> subscribedEquipment_;
};

}  // namespace Game::Player
