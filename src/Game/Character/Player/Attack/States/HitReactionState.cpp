/*
 * Plays the hit reaction until the game time reaches HitReactionTime, a deadline written from
 * outside; its lowest float start value keeps the state inactive before the first hit.
 */
#include "Game/Character/Player/Attack/States/HitReactionState.h"

#include "engine/time/Time.h"

namespace Game::Character::PlayerAttack {

bool HitReactionState::IsActive() { return Engine::Time::GameTime() < HitReactionTime; }

void HitReactionState::Enter() {
    Game::Player::HumanoidAttack* module = Entity();
    if (Engine::Animator* animator = module ? module->Animator() : nullptr) {
        animator->SetTrigger(HitReactionTrigger);
        animator->SetBool(HitReactionBool, true);
    }
}

void HitReactionState::Exit() {
    Game::Player::HumanoidAttack* module = Entity();
    if (Engine::Animator* animator = module ? module->Animator() : nullptr) {
        // A trigger the animator has not consumed yet would otherwise start the reaction after the
        // state has ended.
        animator->ResetTrigger(HitReactionTrigger);
        animator->SetBool(HitReactionBool, false);
    }
}

}  // namespace Game::Character::PlayerAttack
