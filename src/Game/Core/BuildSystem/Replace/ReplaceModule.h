#pragma once
// The module of a placed object the player may move or take back. So far what placement uses:
// `MoveToInventory()` hands one unit of the object's source item (its balance record) out through the
// entity's drop module (into the inventory, or a sack when it does not fit) and marks the entity for
// removal (a DestroyComponent), whose hook deletes its save row or matrix cell.
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Modularity/LogicComponent.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Modules::Pickupable {

class ReplaceModule : public Patterns::Modularity::LogicComponent<Patterns::ECS::GameEntity> {
public:
    void MoveToInventory();
};

ENGINE_TYPE(ReplaceModule, "Game.Modules.Pickupable.ReplaceModule")
    .Base<Patterns::Modularity::SerializableMonoModule>();

}  // namespace Game::Modules::Pickupable
