#pragma once
// The torch (weapon kind Torch): hits like a melee weapon through the shared hit window and, while it
// runs, wears by 1 each time more than a second has passed since the last wear (at once on the first
// run of the first torch attack).
#include <limits>

#include "Game/Character/Player/Attack/States/AttackCooldownState.h"

namespace Game::Character::PlayerAttack {

class AttackTorchState : public AttackCooldownState {
public:
    using AttackCooldownState::AttackCooldownState;

    bool IsActive() override;
    void Invoke() override;

private:
    float _durabilityTimer = std::numeric_limits<float>::lowest();
};

}  // namespace Game::Character::PlayerAttack
