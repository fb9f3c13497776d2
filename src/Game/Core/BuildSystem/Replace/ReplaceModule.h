#pragma once
// The module of a placed object the player may move or take back.
//
// - `Initialize(host)`: the host's step; `replacables` becomes the object's IReplacableCondition
//   components; the "Take" option (ReplaceInteraction) is created when missing and bound here.
// - `CanReplace()`: every gathered condition that still exists reports IsEmpty (none: true). A module
//   never initialized gathers them at the first ask.
// - `MoveToInventory()`: one unit of the object's source item (its balance record) goes out through the
//   entity's drop module (into the inventory, or a sack when it does not fit), and the entity is marked
//   for removal (a DestroyComponent), whose hook deletes its save row or matrix cell. An entity already
//   marked is left alone (logged): its item went out with the mark.
// - `AllEmpty(object)`: the same test over the object's conditions gathered now (the build managers').
#include <vector>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Modularity/LogicComponentManager.h"
#include "Game/Core/BuildSystem/Replace/ReplaceInteraction.h"
#include "Game/Modules/Pickupable/IReplacableCondition.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Modules::Pickupable {

class ReplaceModule
    : public Patterns::Modularity::LogicComponentManager<ReplaceInteraction, Patterns::ECS::GameEntity> {
public:
    using LogicComponentManager::Initialize;

    // The object's conditions, as components (a condition destroyed since reads empty and is passed over).
    std::vector<Engine::Ref<Engine::Component>> replacables;

    bool CanReplace();
    void MoveToInventory();
    void Initialize(Engine::Component* host) override;

    static bool AllEmpty(const Engine::SceneObject* object);

private:
    void GatherConditions();
    bool gathered_ = false;
};

ENGINE_TYPE(ReplaceModule, "Game.Modules.Pickupable.ReplaceModule")
    .Base<Patterns::Modularity::SerializableMonoModule>();

}  // namespace Game::Modules::Pickupable
