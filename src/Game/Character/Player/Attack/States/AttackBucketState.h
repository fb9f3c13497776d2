#pragma once
// The bucket (weapon kind Bucket). Its window replaces the shared one: no stamina, no trigger. When
// the window opens, the drop module along the aim ray (radius 0.3, triggers included, the player
// skipped) is looked for: none logs "drop not found"; a water source (its entity's balance record
// has InteractTime -1) hands out its drop and the bucket wears by 1 ("!EquipController.HasInstance"
// without the equipment controller); other drop modules are left alone.
#include "Game/Character/Player/Attack/States/AttackCooldownState.h"

namespace Game::Character::PlayerAttack {

class AttackBucketState : public AttackCooldownState {
public:
    static constexpr float CastRadius = 0.3f;
    static constexpr float WaterInteractTime = -1.0f;

    using AttackCooldownState::AttackCooldownState;

    bool IsActive() override;
    void ProcessAttackActive(bool state, int i) override;
};

}  // namespace Game::Character::PlayerAttack
