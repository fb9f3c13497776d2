/*
 * Derives the move state from the shared input flags and the player's melee pause, and announces
 * changes of automatic attacking.
 */
#include "Game/Character/Input/InputContextData.h"

#include "Game/Character/Player/Attack/HumanoidAttack.h"
#include "Game/Character/Player/PlayerObject.h"

namespace Game::Character::Input {

void InputContextData::SetAutoAttack(bool value) {
    if (autoAttack_ == value) return;
    // Stored before raising, so a listener that calls AutoAttack() reads the new value.
    autoAttack_ = value;
    OnAutoAttackChange().Raise(value);
}

Engine::Event<bool>& InputContextData::OnAutoAttackChange() {
    static Engine::Event<bool> event;
    return event;
}

Game::Player::PlayerObject* InputContextData::PlayerObject() { return Game::Player::PlayerObject::Instance(); }

bool InputContextData::IsAttackPaused() {
    auto* player = PlayerObject();
    if (!player) return false;
    auto* attack = player->Attack.Get();
    return attack && attack->IsMeleePaused();
}

// Order decides when several flags are set: blocking while crouched gives Walk, not Crouch. IsRun
// starts true, so None needs running switched off.
Game::Character::Humanoid::MoveState InputContextData::ActiveState() {
    using Game::Character::Humanoid::MoveState;
    if (IsSwim) return MoveState::Swim;
    if (IsBlock || IsAttackPaused()) return MoveState::Walk;
    if (IsCrouch) return MoveState::Crouch;
    if (IsJumpFrame) return MoveState::Jump;
    if (IsRun) return MoveState::Run;
    return MoveState::None;
}

}  // namespace Game::Character::Input
