#pragma once
// The game id of the creature group the entity was bound to (set by the group system). Not persisted.
#include <cstdint>

#include "Game/Core/ECS/Components/GameComponent.h"

namespace Game::Core::Development::Components {

class GroupComponent : public GameComponent {
public:
    std::int32_t GroupId() const { return _groupId; }
    void SetGroupId(std::int32_t value) { _groupId = value; }

protected:
    std::int32_t _groupId = 0;  // scene data
};

ENGINE_TYPE(GroupComponent, "Game.Core.Development.Components.GroupComponent")
    .Base<GameComponent>()
    .Attribute(Packages::SQLiteDatabase::DeclaredOnlyAttribute{})
    .Property("GroupId", &GroupComponent::GroupId, &GroupComponent::SetGroupId);

}  // namespace Game::Core::Development::Components
