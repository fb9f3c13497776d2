#pragma once
// A creature group: its member entities in order, its leader, and whether it is the player's group
// (the player leads it, its members are pets). Placed groups are scene data; not persisted.
//
// - `LeaderTransform()`: none without a leader; the player's group: the leader's damage receiver's
//   transform (the player's body; none without a receiver); otherwise the leader's own transform.
// - `AddMember` appends (a duplicate too); `RemoveMember` removes the first occurrence.
// - `ChooseLeader()`: with a living leader nothing; otherwise the first existing member whose damage
//   receiver is active, else none.
// - `ProcessDie(receiver, killer)`: removes the receiver's entity (a handler nothing subscribes).
#include <vector>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/ECS/Components/GameComponent.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/types/TypeRegistry.h"

namespace Game::CombatSystem {
class DamageReceiver;
}

namespace Game::Environment::SmartAI::Group {

class AIGroup : public Game::Core::Development::Components::GameComponent {
public:
    using GameEntity = Patterns::ECS::GameEntity;

    const std::vector<Engine::Ref<GameEntity>>& Grouped() const { return _grouped; }
    GameEntity* Leader() const { return _leader.Get(); }
    bool IsPlayerGroup() const { return _isPlayerGroup; }
    Engine::Transform* LeaderTransform() const;

    bool HasMember(GameEntity* entity) const;
    void AddMember(GameEntity* entity);
    void RemoveMember(GameEntity* entity);
    void ChooseLeader();
    void SetPlayerGroup(GameEntity* player);
    void ProcessDie(Game::CombatSystem::DamageReceiver* receiver, Engine::Transform* killer);

    // Scene data.
    std::vector<Engine::Ref<GameEntity>> _grouped;
    Engine::Ref<GameEntity> _leader;
    bool _isPlayerGroup = false;
};

ENGINE_TYPE(AIGroup, "Game.Environment.SmartAI.Group.AIGroup")
    .Base<Game::Core::Development::Components::GameComponent>();

}  // namespace Game::Environment::SmartAI::Group
