#pragma once
// The ranged state of the weapon kind Crossbow.
#include "Game/Character/Player/Attack/States/RangeAttackState.h"

namespace Game::Character::PlayerAttack {

class AttackCrossbowState : public RangeAttackState {
public:
    explicit AttackCrossbowState(Base::OwnerHandle entity, const RangeAttackState* template_ = nullptr)
        : RangeAttackState(std::move(entity), AttackType::Crossbow, template_) {}
};

}  // namespace Game::Character::PlayerAttack
