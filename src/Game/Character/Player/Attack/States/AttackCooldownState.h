#pragma once
// The base of the player's weapon states. A state of the attack manager's machine over the attack
// module, with a nested machine of its own (the charge or aiming sub-state).
//
// - IsActive: the module has a weapon and a stamina module that can pay the weapon's design row (the
//   cooldown test `Timer` < now - last entry always passes: nothing sets `Timer`).
// - IsEnded: no weapon, another weapon than at entry, or no swing in progress on layer 1.
// - Enter: the weapon, the animator's update mode and the time are recorded; trigger "AttackTrigger";
//   `Combo` 0; ProcessAttackActive follows the attack relay's OnAttackChangeActive.
// - Exit: the nested state exits, the relay and the weapon trigger are let go, the update mode is
//   restored and the cached trigger forgotten.
// - ProcessAttackActive(open, i), the hit window: opening draws the row's `StaminaValue`; with a
//   weapon trigger (the first TriggerEnterCondition on the weapon model) it is switched with the
//   window; opening empties the hit list and follows the trigger's contacts.
// - OnAttackColliderEnter(contact): the DamageReceiver on the touched collider or its parents gets
//   ProcessAttack with a hit record from a short ray between the two (else the aim-ray helper's hit
//   when it found the same receiver).
// - ProcessAttack(receiver, attack, hit): once per receiver and window, active receivers other than
//   the player's own: the receiver's hit effect at the hit, SendDamage from the player, the weapon
//   worn by 1 ("Null Instance EquipController" without the equipment controller: the damage still
//   goes out).
#include <limits>
#include <memory>
#include <vector>

#include "CommonCode/Patterns/SimpleStateMachine/SimpleManagerState.h"
#include "CommonCode/Portable/GameConditions/IGameCondition.h"
#include "CommonCode/Portable/GameConditions/TriggerEnterCondition.h"
#include "Game/Character/Player/Attack/HumanoidAttack.h"
#include "Game/Character/Player/Attack/WeaponObject.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Game::Character::PlayerAttack {

class AttacksManager;

class AttackCooldownState
    : public Patterns::Portable::SimpleStateMachine::SimpleManagerState<Game::Player::HumanoidAttack> {
public:
    using Owner = Game::Player::HumanoidAttack;
    using Base = Patterns::Portable::SimpleStateMachine::SimpleManagerState<Owner>;
    using TriggerEnterCondition = Patterns::Portable::GameConditions::TriggerEnterCondition;
    using ConditionPayload = Patterns::Portable::GameConditions::ConditionPayload;
    using AttackBalance = Game::DataBase::Classes::AttackBalance;
    using DamageReceiver = Game::CombatSystem::DamageReceiver;

    explicit AttackCooldownState(Base::OwnerHandle entity) : Base(std::move(entity)) {}
    ~AttackCooldownState() override;

    bool IsActive() override;
    bool IsEnded() override;
    void Enter() override;
    void Exit() override;
    void SelectStates(Machine* stateMachine) override;

    virtual void ProcessAttackActive(bool state, int i);
    virtual void OnAttackColliderEnter(ConditionPayload external);
    virtual void ProcessAttack(DamageReceiver* damageReceiver, const AttackBalance* attack,
                               const Engine::RaycastHit& hit);

    // The weapon model's hit trigger (cached until Exit).
    TriggerEnterCondition* ColliderCondition();
    bool IsCooldowned() const;
    const std::vector<Engine::Ref<DamageReceiver>>& DamageTargets() const { return _damageTargets; }

    float Timer = std::numeric_limits<float>::lowest();

protected:
    Owner* Module() const { return Entity(); }
    AttacksManager* Manager() const;
    Engine::Animator* ModuleAnimator() const;
    // The owner's player as the sender of its hits.
    Patterns::ECS::GameEntity* Sender() const;
    // The equipped weapon worn by `value` through the equipment controller.
    void WearWeapon(int value) const;
    // The effects of the weapon model shown now (looked up at each use), none without one.
    Game::Character::PlayerAttack::WeaponObject* WeaponObject() const;

    Engine::Ref<TriggerEnterCondition> _colliderCondition;
    float _cooldownTimer = std::numeric_limits<float>::lowest();
    std::vector<Engine::Ref<DamageReceiver>> _damageTargets;
    Engine::AnimatorUpdateMode _chachedMode = Engine::AnimatorUpdateMode::PhysicsStep;
    Owner::WeaponPtr _weapon;

private:
    void ReleaseWindow();
    void ReleaseTrigger();

    Engine::Ref<Game::Attack::AttackAnimatorListener> windowSource_;
    Engine::EventToken windowToken_;
    Engine::Ref<TriggerEnterCondition> contactSource_;
    Engine::EventToken contactToken_;
};

}  // namespace Game::Character::PlayerAttack
