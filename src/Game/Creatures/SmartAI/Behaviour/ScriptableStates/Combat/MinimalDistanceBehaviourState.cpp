/*
 * Retreats from a near target. TooClose decides both start and end, Invoke aims afresh on each
 * update as the target moves, and Exit halts the agent.
 */
#include "Game/Creatures/SmartAI/Behaviour/ScriptableStates/Combat/MinimalDistanceBehaviourState.h"

#include "Game/Creatures/SmartAI/AIBehaviourBalance.h"
#include "engine/nav/NavMeshAgent.h"

namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat {

bool MinimalDistanceBehaviourState::TooClose() {
    auto row = behaviourBalance();
    Engine::NavMeshAgent* agent = Agent();
    Engine::Vector3 target;
    // Any missing piece reads as "not too close", so losing the target also ends the retreat.
    if (!row || !agent || !TargetPosition(target)) return false;
    return Engine::Vector3::Distance(Position(), target) < row->MinimalDistance - agent->StoppingDistance();
}

bool MinimalDistanceBehaviourState::IsActive() { return Target() && TooClose(); }

bool MinimalDistanceBehaviourState::IsEnded() { return !TooClose(); }

void MinimalDistanceBehaviourState::Enter() { SetRotation(false); }

void MinimalDistanceBehaviourState::Invoke() {
    auto row = behaviourBalance();
    Engine::Vector3 target;
    if (!row || !TargetPosition(target)) return;
    SpeedLerp(row->RunSpeed());
    // With a MinimalDistance of 5 and a stopping distance of 0.5, the retreat starts below 4.5 and
    // aims for 5.5, so stopping 0.5 short still clears the limit.
    MoveTo(target - Unit(target - Position()) * (row->MinimalDistance * 1.1f));
}

void MinimalDistanceBehaviourState::Exit() {
    if (Engine::NavMeshAgent* agent = Agent()) {
        agent->SetSpeed(0.0f);
        agent->SetVelocity({});
    }
    SpeedLerp(0.0f);
    SetRotation(true);
}

}  // namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat
