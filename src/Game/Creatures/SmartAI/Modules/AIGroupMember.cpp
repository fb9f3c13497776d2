/*
 * Works out a creature's role by comparing the address of its transform with that of the group's
 * leader. Each query reads the entity and group again, so a change of leader shows at the next
 * call and needs no notification.
 */
#include "Game/Creatures/SmartAI/Modules/AIGroupMember.h"

namespace Game::Environment::SmartAI::Modules {

ENGINE_TYPE(AIGroupMember, "Game.Environment.SmartAI.Modules.AIGroupMember")
    .Base<Patterns::Modularity::SerializableMonoModule>();

AIGroupMember::SmartAIState AIGroupMember::GroupState() {
    Patterns::ECS::GameEntity* entity = Entity();
    Group::AIGroup* group = Group();
    if (!entity || !group)
        _state = SmartAIState::Single;
    else
        _state =
            group->LeaderTransform() == &entity->GetTransform() ? SmartAIState::GroupLeader : SmartAIState::GroupPart;
    return _state;
}

bool AIGroupMember::CompareLeader(Engine::Transform* transform) {
    Group::AIGroup* group = Group();
    // With an entity and a group, a null `transform` matches a group that has no leader.
    return Entity() && group && group->LeaderTransform() == transform;
}

bool AIGroupMember::IsSingleOrLeader() {
    Group::AIGroup* group = Group();
    if (!Entity() || !group) return true;
    return group->LeaderTransform() == &GetTransform();
}

}  // namespace Game::Environment::SmartAI::Modules
