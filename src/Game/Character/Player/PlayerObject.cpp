/*
 * Wires the player's components together during creation and keeps outside events connected while
 * the player is enabled. Initialize, run from the base creation step, fills Attack,
 * HumanoidController and the camera shake, which the later handlers read through checked
 * references. OnCreate then finishes the armour and publishes the player through Stored(), the one
 * static slot behind Instance() and HasInstance(). OnEnable and OnDisable mirror each other, and
 * OnStart and OnFrame pass the engine's calls on as class-wide events.
 */
#include "Game/Character/Player/PlayerObject.h"

#include "CommonCode/Portable/Cameras/CameraRotationShake.h"
#include "CommonCode/Portable/Cameras/LookAt.h"
#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Character/EquipSystem/EquipVisualController.h"
#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Humanoid/StaminaModule.h"
#include "Game/Character/Input/GameInputProcessor.h"
#include "Game/Character/Player/Attack/HumanoidAttack.h"
#include "Game/Character/Player/HumanoidMetrics.h"
#include "Game/Character/Player/PlayerEffectHandler.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Core/DataBase/Classes/Weapon.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Core/ECS/Components/LookPointComponent.h"
#include "Systems/SeamlessWorld/LocationManager.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Player {

ENGINE_TYPE(PlayerObject, "Game.Player.PlayerObject").Base<Game::Environment::BalanceEntity>();

using Game::Character::EquipSystem::EquipController;
using Patterns::Portable::Cameras::CameraRotationShake;
using Patterns::Portable::Cameras::LookAt;

namespace {

void Missing(const PlayerObject& player, const char* part, const char* skipped) {
    Engine::Debug::LogError(std::string("[PlayerObject] No ") + part + " on " + player.Owner()->Name() + ": " + skipped,
                            &player);
}

}  // namespace

// The event is built on the first call, so others can subscribe before a player exists and
// whatever the order of static initialization.
Engine::Event<>& PlayerObject::OnPlayerStart() {
    static Engine::Event<> event;
    return event;
}

Engine::Event<>& PlayerObject::OnPlayerUpdate() {
    static Engine::Event<> event;
    return event;
}

Engine::Ref<PlayerObject>& PlayerObject::Stored() {
    static Engine::Ref<PlayerObject> stored;
    return stored;
}

// A player found before its creation ends is returned but not stored, so calls made in that time
// each repeat the scene search.
PlayerObject* PlayerObject::Instance() {
    if (PlayerObject* stored = Stored().Get()) return stored;
    if (!Engine::Runtime::HasCurrent()) return nullptr;
    PlayerObject* found = Engine::Runtime::Current().FindObjectOfType<PlayerObject>();
    // A player still inside its creation step stores itself at the end of it.
    if (found && found->created_) Stored() = found;
    return found;
}

bool PlayerObject::HasInstance() { return static_cast<bool>(Stored()); }

// The next Instance() call searches again and can store the same player once more if it is still
// found.
void PlayerObject::ClearInstance() { Stored() = nullptr; }

Engine::Transform* PlayerObject::Body() {
    PlayerObject* player = Instance();
    Game::CombatSystem::DamageReceiver* receiver = player ? player->DamageReceiver() : nullptr;
    return receiver ? &receiver->GetTransform() : nullptr;
}

void PlayerObject::PlayerStart() { OnPlayerStart().Raise(); }

void PlayerObject::PlayerUpdate() { OnPlayerUpdate().Raise(); }

bool PlayerObject::Is(const Engine::SceneObject* object) { return object && object->GetComponent<PlayerObject>(); }

Game::CombatSystem::DamageReceiver* PlayerObject::DamageReceiver() { return Get<Game::CombatSystem::DamageReceiver>(); }

// A miss is not remembered, so a stamina module added later is still found; a hit is kept until
// the reference empties.
Game::Character::Humanoid::StaminaModule* PlayerObject::StaminaModule() {
    if (!_staminaModule) _staminaModule = Owner()->GetComponent<Game::Character::Humanoid::StaminaModule>();
    return _staminaModule.Get();
}

PlayerEffectHandler* PlayerObject::GetPlayerEffectHandler() const { return playerEffectHandler.Get(); }

Game::Character::EquipSystem::EquipVisualController* PlayerObject::EquipVisualController() const {
    return equipVisualController.Get();
}

CameraRotationShake* PlayerObject::CameraShake() const { return _cameraShake.Get(); }

std::shared_ptr<Game::DataBase::Classes::SourceBalance> PlayerObject::SourceBalance() {
    auto* handler = Get<Game::Core::Development::Components::BalanceHandlerComponent>();
    return handler ? handler->SourceBalance() : nullptr;
}

Game::Core::Development::Components::LookPointComponent* PlayerObject::LookPointComponent() {
    return Get<Game::Core::Development::Components::LookPointComponent>();
}

// The last fallback is the player's own transform, so a caller gets a transform even before
// Initialize has set Attack.
Engine::Transform* PlayerObject::AttackTransform() {
    if (auto* input = Input.Get())
        if (auto* attack = input->_attackController.Get()) return &attack->GetTransform();
    return Attack ? &Attack->GetTransform() : &GetTransform();
}

void PlayerObject::OnCreate() {
    BalanceEntity::OnCreate();
    // The battle system's set-up of the receiver (inside the step above) replaced the armour.
    UseEquipmentAsArmour();
    created_ = true;
    Stored() = this;
    // Informational: logged as information, so that a healthy session reports no error.
    Engine::Debug::Log("Player created", this);
}

void PlayerObject::Initialize() {
    GameEntity::Initialize();
    playerEffectHandler = Owner()->AddComponent<PlayerEffectHandler>();
    // Comes before the systems set the entity up, because DamageReceiver::Initialize takes its
    // health range from the MaxHealth of the record it is given, and this step fills that value
    // in.
    WriteBalance();
    // Must come before UseEquipmentAsArmour, which quietly does nothing when there is no receiver.
    FirstOrCreate<Game::CombatSystem::DamageReceiver>();
    UseEquipmentAsArmour();
    Attack = FirstOrCreate<HumanoidAttack>();
    Attack->Initialize(this);
    if (PlayerLevelManager* level = LevelController.Get())
        level->Initialize(this);
    else
        Missing(*this, "level manager", "experience and level are not bound");
    _cameraShake = FirstOrCreate<CameraRotationShake>();
    FirstOrCreate<HumanoidMetrics>();
    Game::Character::Input::GameInputProcessor* input = Input.Get();
    // Returning costs only the controller because that is the last step; a step added below would
    // be skipped as well.
    if (!input) {
        Missing(*this, "input processor", "the character controller is not known");
        return;
    }
    // A controller of another type gives null without a log line; OnStart, InitializeLookAt and
    // FallDefence each check for that.
    HumanoidController = dynamic_cast<Game::Character::Humanoid::HumanoidController*>(input->_controller.Get());
}

void PlayerObject::WriteBalance() {
    const auto balance = SourceBalance();
    if (!balance) {
        Missing(*this, "balance record", "the player's balance is not written");
        return;
    }
    balance->SetSourceName(BalanceId());
    balance->SetFoodChain(25);
    // The cast drops the fraction, so 99.9 is written as 99. DamageReceiver::Initialize reads a
    // MaxHealth of 0 as "no new health range", which is what a maximum below 1 would turn into.
    if (HumanoidMetrics* metrics = Metrics.Get())
        balance->SetMaxHealth(static_cast<std::int32_t>(metrics->Health().MaxValue()));
    else
        Missing(*this, "metrics", "the health maximum is not written");
    balance->SetDropPeriod(-1.0f);
}

void PlayerObject::UseEquipmentAsArmour() {
    auto* receiver = DamageReceiver();
    if (receiver && EquipController::Instance()) receiver->SetArmour(EquipController::Instance()->AsArmourModule());
}

void PlayerObject::OnEnable() {
    BalanceEntity::OnEnable();
    lookToken_ = LookAt::OnTargetRequest().Add(this, &PlayerObject::InitializeLookAt);
    fallToken_ =
        Systems::Seamless_World::LocationManager::OnLoadingStateChanged().Add(this, &PlayerObject::FallDefence);
    if (auto* receiver = DamageReceiver()) {
        subscribedReceiver_ = receiver;
        hitToken_ = receiver->OnDamageReceived.Add(
            this, [this](const AttackData& data, Engine::Transform* sender) { ProcessCameraShake(data, sender); });
        // Block() creates the module when there is none; DamageReceiver::Initialize uses the same
        // accessor and does not replace it, so this subscription outlasts that set-up.
        blockToken_ =
            receiver->Block().OnBlock().Add(this, [this](const AttackData& data) { ProcessCameraShake(data); });
    }
    // A controller that appears after this point is not heard until the next enable.
    if (auto* equipment = EquipController::Instance()) {
        subscribedEquipment_ = equipment;
        equipToken_ = equipment->OnRecordEquipped.Add(this, &PlayerObject::HandleWeaponEquip);
    }
}

void PlayerObject::OnDisable() {
    LookAt::OnTargetRequest().Remove(lookToken_);
    Systems::Seamless_World::LocationManager::OnLoadingStateChanged().Remove(fallToken_);
    // An empty reference means the receiver was never found or is gone, so there is no handler
    // left to remove.
    if (auto* receiver = subscribedReceiver_.Get()) {
        receiver->OnDamageReceived.Remove(hitToken_);
        receiver->Block().OnBlock().Remove(blockToken_);
    }
    if (auto* equipment = subscribedEquipment_.Get()) equipment->OnRecordEquipped.Remove(equipToken_);
    subscribedReceiver_ = nullptr;
    subscribedEquipment_ = nullptr;
    BalanceEntity::OnDisable();
}

void PlayerObject::OnStart() {
    BalanceEntity::OnStart();
    PlayerStart();
    auto* look = LookPointComponent();
    auto* controller = HumanoidController.Get();
    auto* follow = controller ? controller->FirstPersonCamera().FollowTarget() : nullptr;
    // Needs HumanoidController from Initialize; if the look point, the controller or the follow
    // target is missing, Target keeps its value.
    if (look && follow) look->Target = follow->TargetTransform();
}

void PlayerObject::OnFrame() { PlayerUpdate(); }

void PlayerObject::HandleWeaponEquip(const Game::Inventory::ItemRecordPtr& /*itemRecord*/, bool state,
                                     const BalancePtr& balance) {
    auto weapon = std::dynamic_pointer_cast<Game::DataBase::Classes::Weapon>(balance);
    if (!weapon) return;  // armour and supplies leave the weapon as it is
    // Removing clears whatever weapon is set without comparing it, so in a swap the removal has to
    // arrive before the new weapon.
    if (auto* attack = Attack.Get()) attack->SetWeapon(state ? weapon : nullptr);
}

void PlayerObject::InitializeLookAt(LookAt* obj) {
    auto* controller = HumanoidController.Get();
    Engine::Camera* camera = controller ? controller->CameraController().Camera() : nullptr;
    if (obj && camera) obj->SetTargetTransform(&camera->GetTransform());
}

// The flag is inverted: true, a load in progress, turns the capsule off, and false turns it on
// again.
void PlayerObject::FallDefence(bool state) {
    auto* controller = HumanoidController.Get();
    if (auto* capsule = controller ? controller->Cc.Get() : nullptr) capsule->SetEnabled(!state);
}

void PlayerObject::ProcessCameraShake(const AttackData& /*obj*/) {
    if (auto* shake = _cameraShake.Get()) shake->Shake(BlockShakeForce, ShakeSeconds);
}

// The shake does not scale with the attack data, so a hit reported with 0 damage shakes as hard as
// a heavy one.
void PlayerObject::ProcessCameraShake(const AttackData& /*data*/, Engine::Transform* /*sender*/) {
    if (auto* shake = _cameraShake.Get()) shake->Shake(HitShakeForce, ShakeSeconds);
}

}  // namespace Game::Player
