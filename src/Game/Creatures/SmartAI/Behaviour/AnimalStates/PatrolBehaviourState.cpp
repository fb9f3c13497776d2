/*
 * Picks one destination on entry and walks there until the agent reports arrival. Enter keeps the
 * result of PatrolPoint in PatrolDestination, Invoke sends that same point again on each update
 * with a speed taken from the distance left, and Exit clears it. IsEntered tells IsActive that a
 * patrol is under way, which is how a patrol outlives taming.
 */
#include "Game/Creatures/SmartAI/Behaviour/AnimalStates/PatrolBehaviourState.h"

#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Creatures/SmartAI/AIBehaviourBalance.h"
#include "Game/Creatures/SmartAI/Group/AIGroup.h"
#include "Game/Creatures/SmartAI/ITameBalance.h"
#include "Game/Creatures/SmartAI/Modules/AIGroupMember.h"
#include "Game/Creatures/SmartAI/Modules/SmartAIMove.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITame.h"
#include "engine/log/Debug.h"
#include "engine/nav/NavMeshAgent.h"

#include <stdexcept>

namespace Game::Environment::SmartAI::Behaviour::AnimalStates {

using Role = Modules::AIGroupMember::SmartAIState;

bool PatrolBehaviourState::IsActive() {
    if (!Move()) return false;
    Modules::SmartAITame* tame = Tame();
    if (tame && tame->IsTamed() && !(IsEntered && !Reached())) return false;
    return SmartAIBehaviourModule::IsActive();
}

bool PatrolBehaviourState::Reached() {
    Engine::NavMeshAgent* agent = Agent();
    // Without an agent the patrol counts as arrived, so the state ends instead of waiting for a
    // walk that cannot happen.
    if (!agent) return true;
    if (!agent->IsOnNavMesh() || !agent->Enabled()) Engine::Debug::LogError("isOnNavMesh", agent);
    return agent->RemainingDistance() <= agent->StoppingDistance();
}

Engine::Vector3 PatrolBehaviourState::PatrolPoint() {
    auto row = behaviourBalance();
    Modules::SmartAIMove* move = Move();
    // The zero vector doubles as "no point": Enter leaves IsEntered false for it.
    if (!row || !move) return {};
    if (!Entity()) Engine::Debug::LogException(std::invalid_argument("Entity"));
    Engine::Vector3 centre = Position();
    float radius = row->PatrolRadius;
    if (Modules::AIGroupMember* member = GroupPart()) {
        Group::AIGroup* group = member->Group();
        switch (member->GroupState()) {
            case Role::Single: break;
            case Role::GroupPart: {
                // A missing group or leader falls back to the creature's own position, still with
                // the group radius.
                Engine::Transform* leader = group ? group->LeaderTransform() : nullptr;
                centre = leader ? leader->Position() : Position();
                radius = row->GroupPatrolRadius;
                break;
            }
            case Role::GroupLeader:
                centre = group ? group->GetTransform().Position() : Position();
                radius = row->GroupPatrolRadius;
                break;
            case Role::Undefined:
                Engine::Debug::LogError("[Behaviour] SmartAIState == None");
                centre = {};
                radius = 0.0f;
                break;
        }
    }
    return move->RandomNavMeshPoint(centre, radius, 0);
}

void PatrolBehaviourState::Enter() {
    PatrolDestination = PatrolPoint();
    // The limit is on the squared length, so a point within 0.00001 of the world origin counts as
    // none.
    IsEntered = PatrolDestination.SqrMagnitude() >= 1e-10f;
    MoveTo(PatrolDestination);
}

void PatrolBehaviourState::Invoke() {
    auto row = behaviourBalance();
    if (!row) return;
    const float f = WalkRunDistance.GetPercents(Horizontal(Position(), PatrolDestination));
    // With walk 2, run 6 and f = 0.5 the speed is 2 + 0.5 * 4 = 4; below the tame health it
    // becomes 2.
    float speed = row->WalkSpeed() + f * (row->RunSpeed() - row->WalkSpeed());
    Modules::SmartAITame* tame = Tame();
    Game::CombatSystem::DamageReceiver* receiver = DamageReceiver();
    if (tame && tame->Balance() && receiver && receiver->MetricHealth() < tame->Balance()->TameHealth()) speed *= 0.5f;
    SpeedLerp(speed);
    MoveTo(PatrolDestination);
}

void PatrolBehaviourState::Exit() {
    IsEntered = false;
    PatrolDestination = {};
}

}  // namespace Game::Environment::SmartAI::Behaviour::AnimalStates
