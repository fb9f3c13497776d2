#pragma once
// The ranged state of the weapon kind Bow.
#include "Game/Character/Player/Attack/States/RangeAttackState.h"

namespace Game::Character::PlayerAttack {

class AttackBowState : public RangeAttackState {
public:
    explicit AttackBowState(Base::OwnerHandle entity, const RangeAttackState* template_ = nullptr)
        : RangeAttackState(std::move(entity), AttackType::Bow, template_) {}
};

}  // namespace Game::Character::PlayerAttack
