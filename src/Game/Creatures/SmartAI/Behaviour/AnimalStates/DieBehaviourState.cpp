/*
 * Shows a creature as dead for as long as its damage receiver is inactive. Enter and Exit both go
 * through DeadLook, so whatever is switched on for death is switched back by the same code.
 */
#include "Game/Creatures/SmartAI/Behaviour/AnimalStates/DieBehaviourState.h"

#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Creatures/SmartAI/Modules/SmartAIMove.h"
#include "Game/Drop/DropInteraction.h"
#include "Game/Drop/DropModule.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace Game::Environment::SmartAI::Behaviour::AnimalStates {

// A creature without a receiver never counts as dead, and since IsEnded is the negation, losing
// the receiver also ends the state.
bool DieBehaviourState::IsActive() {
    Game::CombatSystem::DamageReceiver* receiver = DamageReceiver();
    return receiver && !receiver->IsActive();
}

void DieBehaviourState::Enter() { DeadLook(true); }

void DieBehaviourState::Exit() {
    SmartAIBehaviourModule::Exit();
    DeadLook(false);
}

void DieBehaviourState::DeadLook(bool state) {
    // The speed is set to 0 on leaving as well, so the state that follows has to set its own. Each
    // part below is optional and skipped when absent.
    if (Modules::SmartAIMove* move = Move()) move->SetSpeed(0.0f);
    if (Game::Drop::DropModule* drop = Drop())
        if (auto* option = drop->FirstOrCreate<Game::Drop::DropInteraction>()) option->SetIsActive(state);
    if (Game::CombatSystem::DamageReceiver* receiver = DamageReceiver())
        if (Engine::Collider* body = receiver->RigidCollider()) body->Owner()->SetLayer(state ? DeadLayer : 0);
    if (Engine::Animator* animator = AnimatorOf()) animator->SetBool("IsDead", state);
}

}  // namespace Game::Environment::SmartAI::Behaviour::AnimalStates
