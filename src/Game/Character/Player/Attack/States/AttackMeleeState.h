#pragma once
// The melee swing (weapon kinds Melee, Spear and Pickaxe), over the shared hit window.
// - Window opening with the attack control still held: the charge state runs (the swing holds).
//   Trigger contacts are ignored while it runs. The weapon's trail plays while the window is open.
// - A hit after a charge of more than 1 second uses a copy of the row with 1.5 x DamageScores and
//   3 x StaminaDamage and draws its StaminaValue once more; the charge is spent by that first hit.
// - Window closing: the aim-ray helper gives a last hit (a receiver hit in this window is skipped),
//   then the charge is dropped.
// - Ends also when the weapon kind changes; Exit sets Combo 0.
#include <memory>

#include "Game/Character/Player/Attack/States/AttackCooldownState.h"
#include "Game/Character/Player/Attack/States/AttackPauseState.h"

namespace Game::Character::PlayerAttack {

class AttackMeleeState : public AttackCooldownState {
public:
    explicit AttackMeleeState(Base::OwnerHandle entity, const AttackMeleeState* template_ = nullptr);

    bool CheckWeapon() const;
    bool IsActive() override { return AttackCooldownState::IsActive() && CheckWeapon(); }
    bool IsEnded() override { return AttackCooldownState::IsEnded() || !CheckWeapon(); }
    void Exit() override;
    void ProcessAttackActive(bool state, int i) override;
    void OnAttackColliderEnter(ConditionPayload external) override;
    void ProcessAttack(DamageReceiver* damageReceiver, const AttackBalance* attack,
                       const Engine::RaycastHit& hit) override;
    void Raycast();

    const std::shared_ptr<AttackPauseState>& PauseState() const { return _pauseState; }

protected:
    std::shared_ptr<AttackPauseState> _pauseState;
};

}  // namespace Game::Character::PlayerAttack
