/*
 * Measures how long the attack control is held while the swing animation stands still. Enter,
 * Invoke and Exit all change the charge through SetPauseDuration, so the progress event hears of
 * resets as well as growth.
 */
#include "Game/Character/Player/Attack/States/AttackPauseState.h"

#include "Game/Character/Input/InputContextData.h"
#include "engine/time/Time.h"

namespace Game::Character::PlayerAttack {

namespace {
void SetSpeed(Game::Player::HumanoidAttack* module, float value) {
    if (Engine::Animator* animator = module ? module->Animator() : nullptr)
        animator->SetFloat(AttackPauseState::SpeedModifier, value);
}
}  // namespace

bool AttackPauseState::IsActive() { return Game::Character::Input::InputContextData::IsAttack; }

void AttackPauseState::SetPauseDuration(float value) {
    _pauseDuration = value;
    if (OnPauseProgress) OnPauseProgress->Invoke(value);
}

void AttackPauseState::Enter() {
    SetSpeed(Entity(), 0.0f);
    SetPauseDuration(0.0f);
}

void AttackPauseState::Invoke() { SetPauseDuration(_pauseDuration + Engine::Time::Delta()); }

void AttackPauseState::Exit() {
    SetSpeed(Entity(), 1.0f);
    // A charge of 0.6 is cleared, while 1.4 survives the exit so that the hit after the release
    // can still read it.
    if (_pauseDuration < ChargeSeconds) SetPauseDuration(0.0f);
}

}  // namespace Game::Character::PlayerAttack
