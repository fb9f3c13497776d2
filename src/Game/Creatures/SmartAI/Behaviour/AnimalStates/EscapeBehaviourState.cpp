/*
 * Picks one flight point on entry and runs there until it is reached or another target turns up.
 * How the point is chosen depends on the creature's role in its group. Exit clears the target and
 * the point, so each flight starts afresh.
 */
#include "Game/Creatures/SmartAI/Behaviour/AnimalStates/EscapeBehaviourState.h"

#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Creatures/SmartAI/AIBehaviourBalance.h"
#include "Game/Creatures/SmartAI/Group/AIGroup.h"
#include "Game/Creatures/SmartAI/Modules/AIGroupMember.h"
#include "Game/Creatures/SmartAI/Modules/SmartAIMove.h"

namespace Game::Environment::SmartAI::Behaviour::AnimalStates {

using Role = Modules::AIGroupMember::SmartAIState;

// Compares the squared distance on the ground plane with 1, so height does not count: an offset of
// (0.6, 5, 0.7) gives 0.36 + 0.49 = 0.85 and is reached. The infinite point held outside a flight
// is never reached.
bool EscapeBehaviourState::Reached() {
    const Engine::Vector3 d = EscapeDestination - Position();
    return d.x * d.x + d.z * d.z < 1.0f;
}

bool EscapeBehaviourState::IsEnded() {
    GameEntity* target = Target();
    return (target && target != CurrentTarget.Get()) || Reached();
}

void EscapeBehaviourState::Enter() {
    CurrentTarget = Target();
    auto row = behaviourBalance();
    Modules::SmartAIMove* move = Move();
    if (row) SpeedLerp(row->RunSpeed());
    if (!row || !move) return;
    Modules::AIGroupMember* member = GroupPart();
    const Role state = member ? member->GroupState() : Role::Single;
    if (state == Role::Undefined) {
        MoveTo(EscapeDestination);
        return;
    }
    if (state == Role::GroupPart) {
        // The member is not null here, since without one the role falls back to Single.
        Group::AIGroup* group = member->Group();
        Engine::Transform* leader = group ? group->LeaderTransform() : nullptr;
        EscapeDestination = move->RandomNavMeshPoint(leader ? leader->Position() : Position(), row->PatrolRadius, 0);
    } else {
        Engine::Vector3 direction;
        GameEntity* from = CurrentTarget.Get();
        auto* receiver = from ? from->Get<Game::CombatSystem::DamageReceiver>() : nullptr;
        GameEntity* self = Entity();
        // The receiver's position is preferred to the entity's own as the place to flee from;
        // without any target the creature runs straight ahead.
        if (receiver)
            direction = Position() - receiver->GetTransform().Position();
        else if (from)
            direction = Position() - from->GetTransform().Position();
        else if (self)
            direction = self->GetTransform().Forward();
        direction = Unit(direction);
        // From the origin, a direction of (1, 0, 0) and a ReactionRadius of 10 put the centre at
        // (10, 0, 0), and the point is sampled around it with radius 10.
        const Engine::Vector3 centre = Position() + direction * row->ReactionRadius;
        EscapeDestination = move->RandomNavMeshPoint(centre, row->ReactionRadius, 0);
    }
    MoveTo(EscapeDestination);
}

void EscapeBehaviourState::Exit() {
    CurrentTarget = nullptr;
    const float inf = std::numeric_limits<float>::infinity();
    EscapeDestination = {inf, inf, inf};
}

}  // namespace Game::Environment::SmartAI::Behaviour::AnimalStates
