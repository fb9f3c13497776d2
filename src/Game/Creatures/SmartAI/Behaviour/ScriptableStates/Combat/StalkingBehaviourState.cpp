/*
 * Walks the creature to a spot near the target while it keeps facing the target. Enter fixes the
 * destination once and sets the time of the next allowed start; Invoke then turns and moves toward
 * that spot until IsEnded sees it reached. The agent's own rotation is off between Enter and Exit,
 * since Invoke writes the rotation itself.
 */
#include "Game/Creatures/SmartAI/Behaviour/ScriptableStates/Combat/StalkingBehaviourState.h"

#include <cmath>

#include "Game/Creatures/SmartAI/AIBehaviourBalance.h"
#include "Game/Creatures/SmartAI/Modules/SmartAIMove.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat {

// The timer begins at the lowest float, so the first start needs no wait. A radius of 0 switches
// stalking off for that row.
bool StalkingBehaviourState::Available() {
    auto row = behaviourBalance();
    return row && Engine::Time::GameTime() > _stalkingTimer && row->StalkingRadius != 0.0f;
}

bool StalkingBehaviourState::IsActive() {
    Engine::Vector3 target;
    if (!Move() || !TargetPosition(target)) return false;
    Engine::NavMeshHit hit;
    // The target must have walkable mesh within attack reach, the same distance
    // AttackDistanceBonus gives the other combat states.
    if (!Engine::NavMesh::SamplePosition(target, hit, AttackDistanceBonus(), 1)) return false;
    return StalkingCondition() && Available() && SmartAIBehaviourModule::IsActive();
}

// Height is ignored, so a slope between creature and destination cannot keep the state running.
// The result rests on the destination chosen in Enter.
bool StalkingBehaviourState::IsEnded() {
    Engine::NavMeshAgent* agent = Agent();
    return Horizontal(Position(), _stalkingDestination) <= (agent ? agent->StoppingDistance() : 0.0f);
}

Engine::Vector3 StalkingBehaviourState::StalkingPoint() {
    auto row = behaviourBalance();
    Engine::Vector3 target;
    Modules::SmartAIMove* move = Move();
    // Falling back to the own position makes the destination count as reached at once, so the
    // state ends instead of walking off.
    if (!row || !move || !TargetPosition(target)) return Position();
    Engine::Vector3 d = Position() - target;
    // Flattened before normalising, so the offset keeps its full length on the ground. Straight
    // above or below the target the direction is zero and the search centres on the target.
    d.y = 0.0f;
    d = Unit(d);
    const int degrees = Engine::Random::Range(-30, 30);
    d = Engine::Quaternion::AngleAxis(static_cast<float>(degrees), Engine::Vector3::Up()) * d;
    // With StalkingRadius 6 the centre lies 6 from the target and 3 is passed as the search
    // distance.
    return move->RandomNavMeshPoint(target + d * row->StalkingRadius, row->StalkingRadius * 0.5f, 0);
}

void StalkingBehaviourState::Enter() {
    auto row = behaviourBalance();
    // The delay counts from the start of the walk, not its end: a start at 20 with a delay of 5
    // allows the next one after 25.
    _stalkingTimer = Engine::Time::GameTime() + (row ? row->StalkingDelay : 0.0f);
    if (row) SpeedLerp(row->WalkSpeed());
    SetRotation(false);
    _stalkingDestination = StalkingPoint();
}

void StalkingBehaviourState::Invoke() {
    GameEntity* entity = Entity();
    Engine::Vector3 target;
    if (!entity || !TargetPosition(target)) return;
    Engine::Transform& self = entity->GetTransform();
    Engine::Vector3 to = target - self.Position();
    to.y = 0.0f;
    // A near-zero direction has no heading to look along, so the rotation is left alone.
    if (to.SqrMagnitude() > 1e-10f) {
        const Engine::Quaternion wanted = Engine::Quaternion::LookRotation(to);
        const Engine::Quaternion current = self.Rotation();
        // The absolute value is needed because a quaternion and its negative are the same
        // rotation. The limit skips turns below about 0.16 degrees.
        if (std::abs(Engine::Quaternion::Dot(current, wanted)) < 0.999999f) {
            Engine::NavMeshAgent* agent = Agent();
            // An angular speed of 120 and a frame of 0.02 s allow 2.4 degrees in this update;
            // without an agent the step is 0.
            const float step = (agent ? agent->AngularSpeed() : 0.0f) * Engine::Time::Delta();
            self.SetRotation(Engine::Quaternion::RotateTowards(current, wanted, step));
        }
    }
    MoveTo(_stalkingDestination);
    auto row = behaviourBalance();
    // Once the destination is reached the speed goes to 0, even if the state is still current.
    SpeedLerp(IsEnded() || !row ? 0.0f : row->WalkSpeed());
}

void StalkingBehaviourState::Exit() {
    SmartAIBehaviourModule::Exit();
    SpeedLerp(0.0f);
    // Gives turning back to the agent; otherwise later states would move without it rotating the
    // creature.
    SetRotation(true);
}

}  // namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat
