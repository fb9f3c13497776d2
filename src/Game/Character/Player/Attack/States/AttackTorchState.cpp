/*
 * Runs the shared hit window for a torch and wears the weapon down over game time.
 */
#include "Game/Character/Player/Attack/States/AttackTorchState.h"

#include "engine/time/Time.h"

namespace Game::Character::PlayerAttack {

namespace {
constexpr float WearPeriod = 1.0f;
}  // namespace

bool AttackTorchState::IsActive() {
    Owner* module = Module();
    return AttackCooldownState::IsActive() && module->EquippedWeapon()->AttackType() == AttackType::Torch;
}

void AttackTorchState::Invoke() {
    AttackCooldownState::Invoke();
    const float now = Engine::Time::GameTime();
    if (now - _durabilityTimer <= WearPeriod) return;
    // Restarting from now, not from the last wear plus the period, makes a 3 second frame cost one
    // wear, not three.
    _durabilityTimer = now;
    WearWeapon(1);
}

}  // namespace Game::Character::PlayerAttack
