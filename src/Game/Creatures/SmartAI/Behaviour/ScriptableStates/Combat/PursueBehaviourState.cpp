/*
 * Chases the target by steering toward a point just short of it. Point derives that place and the
 * stop distance from the balance row and the target's position, ShouldPursue compares it with the
 * creature's position, and the state operations build on that one test. Invoke derives the point
 * anew at each update, so the chase follows a moving target.
 */
#include "Game/Creatures/SmartAI/Behaviour/ScriptableStates/Combat/PursueBehaviourState.h"

#include "Game/Creatures/SmartAI/AIBehaviourBalance.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"

namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat {

// With StalkingRadius 4, stop is 4.1 and the point lies 2.05 before the target, so on a straight
// line the pursuit runs while the creature is more than 6.15 away. If both positions coincide,
// Unit gives zero and the point is the target itself. On false the outputs must not be used.
bool PursueBehaviourState::Point(Engine::Vector3& point, float& stop) {
    auto row = behaviourBalance();
    Engine::Vector3 target;
    if (!row || !TargetPosition(target)) return false;
    stop = row->StalkingRadius + 0.1f;
    point = target - Unit(target - Position()) * (stop * 0.5f);
    return true;
}

bool PursueBehaviourState::ShouldPursue() {
    Engine::Vector3 point;
    float stop = 0.0f;
    return Point(point, stop) && Engine::Vector3::Distance(Position(), point) > stop;
}

bool PursueBehaviourState::IsActive() {
    Engine::NavMeshAgent* agent = Agent();
    if (!agent || !agent->Enabled() || !ShouldPursue()) return false;
    // ShouldPursue was true, so a row and a target exist; that is why neither is tested again
    // below.
    Engine::Vector3 target;
    TargetPosition(target);
    Engine::NavMeshHit hit;
    return Engine::NavMesh::SamplePosition(target, hit, behaviourBalance()->StalkingRadius, 1);
}

// A lost target or a missing row ends the state too, because Point then fails.
bool PursueBehaviourState::IsEnded() { return !ShouldPursue(); }

void PursueBehaviourState::Enter() {
    if (auto row = behaviourBalance()) SpeedLerp(row->RunSpeed());
}

void PursueBehaviourState::Invoke() {
    Engine::Vector3 point;
    float stop = 0.0f;
    if (Point(point, stop)) MoveTo(point);
}

}  // namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat
