/*
 * Brings a creature that strayed too far back to its group. A group part steers for a point near
 * its leader, while a leader steers for the group's own position; other roles do not use the
 * state. Enter picks the first destination and Invoke corrects it as the leader moves on.
 */
#include "Game/Creatures/SmartAI/Behaviour/AnimalStates/EvadeBehaviourState.h"

#include "Game/Creatures/SmartAI/AIBehaviourBalance.h"
#include "Game/Creatures/SmartAI/Group/AIGroup.h"
#include "Game/Creatures/SmartAI/Modules/AIGroupMember.h"
#include "Game/Creatures/SmartAI/Modules/SmartAIMove.h"
#include "engine/time/Time.h"

namespace Game::Environment::SmartAI::Behaviour::AnimalStates {

using Role = Modules::AIGroupMember::SmartAIState;

// Without a member, group or leader the distance is 0, which counts as close enough: the state
// does not start, and a running one ends.
float EvadeBehaviourState::DistanceToLeader() {
    Modules::AIGroupMember* member = GroupPart();
    Group::AIGroup* group = member ? member->Group() : nullptr;
    Engine::Transform* leader = group ? group->LeaderTransform() : nullptr;
    return leader ? Horizontal(Position(), leader->Position()) : 0.0f;
}

float EvadeBehaviourState::DistanceToGroup() {
    Modules::AIGroupMember* member = GroupPart();
    Group::AIGroup* group = member ? member->Group() : nullptr;
    return group ? Horizontal(Position(), group->GetTransform().Position()) : 0.0f;
}

// Falls back to the creature's own position when there is no leader.
Engine::Vector3 EvadeBehaviourState::LeaderAhead(float distance) {
    Modules::AIGroupMember* member = GroupPart();
    Group::AIGroup* group = member ? member->Group() : nullptr;
    Engine::Transform* leader = group ? group->LeaderTransform() : nullptr;
    return leader ? leader->Position() + leader->Forward() * distance : Position();
}

bool EvadeBehaviourState::IsActive() {
    Modules::AIGroupMember* member = GroupPart();
    auto row = behaviourBalance();
    if (!member || !row || !Move()) return false;
    switch (member->GroupState()) {
        case Role::GroupPart: return DistanceToLeader() > row->PatrolRadius;
        case Role::GroupLeader: return DistanceToGroup() > row->GroupPatrolRadius;
        default: return false;
    }
}

// Ending at half the starting distance keeps the state from flickering at the border: with a
// PatrolRadius of 12 a group part starts back beyond 12 and stops only under 6.
bool EvadeBehaviourState::IsEnded() {
    Modules::AIGroupMember* member = GroupPart();
    auto row = behaviourBalance();
    if (!member || !row) return true;
    switch (member->GroupState()) {
        case Role::GroupPart: return DistanceToLeader() < row->PatrolRadius * 0.5f;
        case Role::GroupLeader: return DistanceToGroup() < row->GroupPatrolRadius * 0.5f;
        default: return true;
    }
}

void EvadeBehaviourState::Enter() {
    Modules::AIGroupMember* member = GroupPart();
    auto row = behaviourBalance();
    Modules::SmartAIMove* move = Move();
    // The creature's own position is the default, so the MoveTo below sends it nowhere if no
    // better destination is found.
    _destination = Position();
    if (member && row && move) {
        const Role state = member->GroupState();
        if (state == Role::GroupPart)
            _destination = move->RandomNavMeshPoint(LeaderAhead(1.0f), row->PatrolRadius * 0.5f, 0);
        else if (state == Role::GroupLeader && member->Group())
            _destination = member->Group()->GetTransform().Position();
    }
    MoveTo(_destination);
}

void EvadeBehaviourState::Invoke() {
    Modules::AIGroupMember* member = GroupPart();
    auto row = behaviourBalance();
    Modules::SmartAIMove* move = Move();
    if (!member || !row || !move) return;
    // Enter leaves the speed alone; it is eased towards RunSpeed here on each call, with a factor
    // of 0.06 for a frame of 0.02 s.
    move->SpeedLerp(row->RunSpeed(), Engine::Time::Delta() * 3.0f);
    // A destination is kept until the leader has moved away from it, which saves picking a new
    // random point on every call. With a PatrolRadius of 12, one more than 6 from the spot 1 ahead
    // of the leader is replaced by a point sampled with radius 4 around the spot 4 ahead.
    if (Engine::Vector3::Distance(_destination, LeaderAhead(1.0f)) > row->PatrolRadius * 0.5f) {
        const Role state = member->GroupState();
        if (state == Role::GroupPart)
            _destination = move->RandomNavMeshPoint(LeaderAhead(row->PatrolRadius / 3.0f), row->PatrolRadius / 3.0f, 0);
        else if (state == Role::GroupLeader && member->Group())
            _destination = member->Group()->GetTransform().Position();
    }
    MoveTo(_destination);
}

}  // namespace Game::Environment::SmartAI::Behaviour::AnimalStates
