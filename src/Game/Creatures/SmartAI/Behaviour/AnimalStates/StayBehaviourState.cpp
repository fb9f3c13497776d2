/*
 * Supplies the end condition of the state; a missing damage receiver counts as dead, so the order
 * cannot outlast it.
 */
#include "Game/Creatures/SmartAI/Behaviour/AnimalStates/StayBehaviourState.h"

#include "Game/CombatSystem/DamageReceiver.h"

namespace Game::Environment::SmartAI::Behaviour::AnimalStates {

bool StayBehaviourState::IsEnded() {
    Game::CombatSystem::DamageReceiver* receiver = DamageReceiver();
    return !receiver || receiver->MetricHealth() <= 0.0f;
}

}  // namespace Game::Environment::SmartAI::Behaviour::AnimalStates
