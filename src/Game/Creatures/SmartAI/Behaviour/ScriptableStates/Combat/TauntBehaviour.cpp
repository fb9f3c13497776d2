/*
 * Plays a one-off taunt on the spot. Enter marks it as executed, halts movement and fires the
 * trigger, after which InProgress reads the animator to tell when the state may end. Exit restores
 * the agent's rotation and takes back the trigger.
 */
#include "Game/Creatures/SmartAI/Behaviour/ScriptableStates/Combat/TauntBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/nav/NavMeshAgent.h"

namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat {

void TauntBehaviour::Enter() {
    IsExecuted = true;
    SetRotation(false);
    if (Engine::NavMeshAgent* agent = Agent()) agent->ResetPath();
    // Makes the current spot the move target, so the move module has no older destination to
    // follow.
    MoveTo(Position());
    if (Engine::Animator* animator = AnimatorOf()) animator->SetTrigger(AnimatorIsTauntTrigger);
    SpeedLerp(0.0f);
}

bool TauntBehaviour::InProgress() {
    Engine::Animator* animator = AnimatorOf();
    if (!animator) return false;
    // Just after Enter the animator has not yet taken the trigger; without this test the state
    // would end before the animation began.
    if (animator->IsTriggerPending(AnimatorIsTauntTrigger)) return true;
    if (animator->LayerCount() <= AnimatorAttackLayer) return false;
    // A transition counts as progress, which covers blending into and out of the taunt.
    return animator->CurrentStateName(AnimatorAttackLayer) == "Taunt" || animator->IsInTransition(AnimatorAttackLayer);
}

void TauntBehaviour::Exit() {
    SmartAIBehaviourModule::Exit();
    SetRotation(true);
    // An interrupted taunt may leave the trigger pending, and it would then play later in another
    // state.
    if (Engine::Animator* animator = AnimatorOf()) animator->ResetTrigger(AnimatorIsTauntTrigger);
}

}  // namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat
