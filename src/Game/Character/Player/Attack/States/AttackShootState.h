#pragma once
// The ranged state of the weapon kind ShootOneHand.
#include "Game/Character/Player/Attack/States/RangeAttackState.h"

namespace Game::Character::PlayerAttack {

class AttackShootState : public RangeAttackState {
public:
    explicit AttackShootState(Base::OwnerHandle entity, const RangeAttackState* template_ = nullptr)
        : RangeAttackState(std::move(entity), AttackType::ShootOneHand, template_) {}
};

}  // namespace Game::Character::PlayerAttack
