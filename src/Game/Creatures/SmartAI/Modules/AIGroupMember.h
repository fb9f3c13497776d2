#pragma once
// A creature's place in its group. Its entity is the owner it was last bound to when that is an
// entity; bound to anything else it has none.
//
// `GroupState()`, computed on every read (and kept): `Single` without an entity or a group;
// `GroupLeader` when the group's leader transform is the entity's transform; `GroupPart` otherwise
// (also when the group has no leader). `Undefined` is never the result.
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Modularity/LogicComponent.h"
#include "Game/Creatures/SmartAI/Group/AIGroup.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::SmartAI::Modules {

class AIGroupMember : public Patterns::Modularity::LogicComponent<Patterns::ECS::GameEntity> {
public:
    enum class SmartAIState { Undefined = 0, Single = 1, GroupPart = 2, GroupLeader = 3 };

    Group::AIGroup* Group() const { return _group.Get(); }
    void SetGroup(Group::AIGroup* group) { _group = group; }

    SmartAIState GroupState();
    bool IsSingleBehavior() { return GroupState() == SmartAIState::Single; }
    bool IsGroupPart() { return GroupState() == SmartAIState::GroupPart; }
    bool IsGroupLeader() { return GroupState() == SmartAIState::GroupLeader; }
    // Whether `transform` is the leader's (false without an entity or a group).
    bool CompareLeader(Engine::Transform* transform);
    // True without an entity or a group; otherwise whether this module's transform leads.
    bool IsSingleOrLeader();

private:
    Engine::Ref<Group::AIGroup> _group;
    SmartAIState _state = SmartAIState::Undefined;
};

ENGINE_ENUM_AS(AIGroupMember_SmartAIState, AIGroupMember::SmartAIState,
               "Game.Environment.SmartAI.Modules.AIGroupMember+SmartAIState", Undefined, Single, GroupPart,
               GroupLeader);

}  // namespace Game::Environment::SmartAI::Modules
