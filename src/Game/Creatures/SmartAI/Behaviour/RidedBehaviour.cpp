/*
 * Drops the path left by the previous state, so the agent does not keep following it.
 */
#include "Game/Creatures/SmartAI/Behaviour/RidedBehaviour.h"

#include "engine/nav/NavMeshAgent.h"

namespace Game::Environment::SmartAI::Behaviour {

void RidedBehaviour::Enter() {
    if (Engine::NavMeshAgent* agent = Agent()) agent->ResetPath();
}

}  // namespace Game::Environment::SmartAI::Behaviour
