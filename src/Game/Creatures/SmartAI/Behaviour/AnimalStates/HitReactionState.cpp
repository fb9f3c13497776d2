/*
 * Holds a creature still while it reacts to a hit, until the game time reaches HitReactionTime.
 */
#include "Game/Creatures/SmartAI/Behaviour/AnimalStates/HitReactionState.h"

#include "CommonCode/Portable/GameConditions/TriggerEnterCondition.h"
#include "Game/Creatures/SmartAI/AIBehaviourBalance.h"
#include "Game/Creatures/SmartAI/Modules/SmartAIAttack.h"
#include "Game/Creatures/SmartAI/Modules/SmartAIMove.h"
#include "engine/animation/Animator.h"
#include "engine/time/Time.h"

namespace Game::Environment::SmartAI::Behaviour::AnimalStates {

// HitReactionTime is an end time, not a duration: with 12.5 the state is active at 12.4 and no
// longer at 12.5.
bool HitReactionState::IsActive() { return Engine::Time::GameTime() < HitReactionTime; }

void HitReactionState::Enter() {
    // Switches the attack triggers off, so a blow cut short by the hit does not land. Exit does
    // not switch them on again.
    if (Modules::SmartAIAttack* attack = Attack())
        for (const auto& collider : attack->AttackColliders)
            if (auto* condition = collider.Get()) condition->SetActive(false);
    if (Engine::Animator* animator = AnimatorOf()) {
        animator->SetBool(AnimatorHitReaction, false);
        animator->SetBool(AnimatorHitReaction, true);
    }
    if (Modules::SmartAIMove* move = Move()) move->SetSpeed(0.0f);
}

void HitReactionState::Exit() {
    auto row = behaviourBalance();
    // Undoes the stop made in Enter; without a balance row the speed stays 0.
    if (Modules::SmartAIMove* move = Move(); move && row) move->SetSpeed(row->RunSpeed());
    if (Engine::Animator* animator = AnimatorOf()) animator->SetBool(AnimatorHitReaction, false);
}

}  // namespace Game::Environment::SmartAI::Behaviour::AnimalStates
