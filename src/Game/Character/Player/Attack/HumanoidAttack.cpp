/*
 * Holds the equipped weapon with its balance row and durability record, and drives the attack
 * manager that reads them. An attack request goes to the manager's Enter, each frame to its Invoke
 * and destruction to its Exit; without a manager these calls do nothing. SetWeapon replaces the
 * weapon data first and then lets the manager's machine drop a state that ended through the
 * change. Neighbouring components are looked up at first use and cached, so their accessors need
 * no fixed order of calls.
 */
#include "Game/Character/Player/Attack/HumanoidAttack.h"

#include "CommonCode/Portable/Extensions/TransformExtensions.h"
#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Character/Input/InputContextData.h"
#include "Game/Character/Player/Attack/AttacksManager.h"
#include "Game/CombatSystem/SimpleBlockModule.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Player {

ENGINE_TYPE(HumanoidAttack, "Game.Player.HumanoidAttack").Base<Patterns::Modularity::SerializableMonoModule>();

using Game::Character::PlayerAttack::AttacksManager;

// The weapon and its records are shared with the source, but the manager is not: the copy gets one
// of its own, with the source's manager as template and an empty owner. Initialize(data) later
// replaces it with one bound to this module.
HumanoidAttack::HumanoidAttack(const HumanoidAttack& other)
    : LogicComponent(other),
      _animator(other._animator),
      _audioSource(other._audioSource),
      _staminaModule(other._staminaModule),
      _equippedWeapon(other._equippedWeapon),
      _equippedWeaponDurability(other._equippedWeaponDurability),
      _comboAnimatorListener(other._comboAnimatorListener),
      _attackAnimatorListener(other._attackAnimatorListener),
      _visualController(other._visualController),
      aim(other.aim),
      AttackBalance(other.AttackBalance) {
    // Made inside the copy's clone scope, so the copied handles are re-pointed into the copy.
    if (other.AttacksManager)
        AttacksManager = std::make_shared<Game::Character::PlayerAttack::AttacksManager>(Engine::Ref<HumanoidAttack>(),
                                                                                         other.AttacksManager.get());
}

HumanoidAttack::~HumanoidAttack() = default;

void HumanoidAttack::Initialize(Engine::Component* data) {
    LogicComponent::Initialize(data);
    if (!Entity()) return;
    // The current manager serves as the template of its successor. The new one is fully built
    // before the assignment lets the old one go, so the raw pointer stays valid throughout the
    // constructor.
    AttacksManager = std::make_shared<Game::Character::PlayerAttack::AttacksManager>(this, AttacksManager.get());
    if (auto* receiver = OwnReceiver()) {
        // Null when the receiver holds another kind of block. The new block is built from this
        // pointer before SetBlock replaces the object it points to, so the two steps cannot be
        // swapped.
        const auto* earlier = dynamic_cast<const Game::CombatSystem::SimpleBlockModule*>(&receiver->Block());
        receiver->SetBlock(std::make_shared<Game::CombatSystem::SimpleBlockModule>(receiver, StaminaModule(), earlier));
    }
}

void HumanoidAttack::Initialize() { _animator = Owner()->GetComponent<Engine::Animator>(); }

void HumanoidAttack::OnFrame() {
    if (AttacksManager) AttacksManager->Invoke();
}

void HumanoidAttack::OnDestroyed() {
    if (AttacksManager) AttacksManager->Exit();
}

void HumanoidAttack::Attack() {
    if (AttacksManager) AttacksManager->Enter();
}

void HumanoidAttack::SetWeapon(WeaponPtr weapon) {
    _equippedWeapon = std::move(weapon);
    // Both records are cleared before the lookups, so an empty hand, a missing database or a
    // throwing lookup leaves null here and not the data of the previous weapon.
    AttackBalance.reset();
    _equippedWeaponDurability.reset();
    if (_equippedWeapon) {
        const std::string& name = _equippedWeapon->Name();
        try {
            if (auto db = Game::DataBase::DataBaseManager::BalanceDataBase())
                AttackBalance = db->GetRecord<Game::DataBase::Classes::AttackBalance>(
                    [&](const Game::DataBase::Classes::AttackBalance& r) { return r.AttackSource == name; });
        } catch (const std::exception& e) {
            // An unreadable design database: the weapon has no row, so no weapon state starts.
            Engine::Debug::LogException(e, this);
        }
        // The balance row above is matched by the weapon's name, this record by its item id.
        // Without a controller, model or storage the durability record stays null while the weapon
        // itself is still equipped.
        auto* equipment = Game::Character::EquipSystem::EquipController::Instance();
        if (auto storage = equipment && equipment->Model() ? equipment->Model()->EquipStorage() : nullptr) {
            const std::int32_t id = _equippedWeapon->Id();
            _equippedWeaponDurability =
                storage->FilteredRecord([id](const Game::DataBase::Classes::ItemRecord& r) { return r.Id() == id; });
        }
    }
    // Must follow the assignments above: a weapon state counts as ended when the equipped pointer
    // differs from the one it entered with, so it can be exited here without waiting for the next
    // frame. Setting the same pointer again does not end it by that test. CanBlock is a snapshot
    // of this moment, false without a manager or melee state.
    if (AttacksManager) AttacksManager->SelectStates(AttacksManager->StateMachine.get());
    Game::Character::Input::InputContextData::CanBlock =
        AttacksManager && AttacksManager->_melee && AttacksManager->_melee->IsActive();
}

Engine::Ray HumanoidAttack::AimRay() const {
    const Engine::Transform* from = aim ? aim.Get() : &GetTransform();
    Engine::Ray ray;
    ray.origin = from->Position();
    const Engine::Vector3 forward = from->Forward();
    // A forward vector shorter than 0.00001 gives a zero direction, which avoids dividing by a
    // length near zero; callers must expect a ray without direction.
    ray.direction = forward.Magnitude() < 1e-5f ? Engine::Vector3::Zero() : forward.Normalized();
    return ray;
}

void HumanoidAttack::UpdateTarget(const Engine::Vector3& worldPosition) {
    // Without an aim transform nothing is turned, although AimRay then starts from the module's
    // own transform.
    if (auto* target = aim.Get()) target->LookAt(worldPosition, Engine::Vector3::Up());
}

// `hit` is emptied first, so a caller never reads an old hit after a null result. The balance row
// is required for the cast, and the predicate admits only active receivers.
Game::CombatSystem::DamageReceiver* HumanoidAttack::CastAttackHelperRay(Engine::RaycastHit& hit) {
    hit = {};
    if (!AttackBalance) return nullptr;
    return GetHittedAll<Game::CombatSystem::DamageReceiver>(
        AttackBalance.get(), AimRay(), hit, HelperRayRadius,
        [](Game::CombatSystem::DamageReceiver& r) { return r.IsActive(); }, Engine::QueryTriggerInteraction::Ignore);
}

bool HumanoidAttack::IsMeleeActive() const {
    return AttacksManager && AttacksManager->_melee &&
           AttacksManager->StateMachine->CurrentState() == AttacksManager->_melee;
}

bool HumanoidAttack::IsMeleePaused() const {
    // IsMeleeActive has to come first: it proves that the manager and the melee state exist before
    // they are dereferenced here.
    return IsMeleeActive() &&
           AttacksManager->_melee->StateMachine->CurrentState() == AttacksManager->_melee->PauseState();
}

Engine::Animator* HumanoidAttack::Animator() {
    // The object itself is preferred, its children are the fallback. The search runs again at each
    // call for as long as the handle is empty, so an animator added later is still found.
    if (!_animator) {
        _animator = Owner()->GetComponent<Engine::Animator>();
        if (!_animator) _animator = Owner()->GetComponentInChildren<Engine::Animator>(true);
    }
    return _animator.Get();
}

// Only looks and never creates, so the result can be null and callers have to test it.
Game::Character::Humanoid::StaminaModule* HumanoidAttack::StaminaModule() {
    if (!_staminaModule) _staminaModule = Owner()->GetComponent<Game::Character::Humanoid::StaminaModule>();
    return _staminaModule.Get();
}

Engine::AudioSource* HumanoidAttack::AudioSource() {
    if (!_audioSource) _audioSource = Extensions::TransformExtensions::FindOrCreateComponent<Engine::AudioSource>(this);
    return _audioSource.Get();
}

Game::Attack::AttackAnimatorListener* HumanoidAttack::AttackAnimatorListener() {
    if (!_attackAnimatorListener)
        _attackAnimatorListener =
            Extensions::TransformExtensions::FindOrCreateComponent<Game::Attack::AttackAnimatorListener>(this);
    return _attackAnimatorListener.Get();
}

Game::Attack::ComboAnimatorListener* HumanoidAttack::ComboAnimatorListener() {
    if (!_comboAnimatorListener)
        _comboAnimatorListener =
            Extensions::TransformExtensions::FindOrCreateComponent<Game::Attack::ComboAnimatorListener>(this);
    return _comboAnimatorListener.Get();
}

Game::Character::EquipSystem::EquipVisualController* HumanoidAttack::VisualController() {
    if (!_visualController)
        _visualController = Owner()->GetComponent<Game::Character::EquipSystem::EquipVisualController>();
    return _visualController.Get();
}

// Asked from the player at each call and not cached. The attack states compare a struck receiver
// with this one, so that the player's weapon does not damage its holder.
Game::CombatSystem::DamageReceiver* HumanoidAttack::OwnReceiver() {
    PlayerObject* player = Entity();
    return player ? player->Get<Game::CombatSystem::DamageReceiver>() : nullptr;
}

}  // namespace Game::Player
