#pragma once
// Binds creature groups to their members and keeps each group led.
//
// - An announced `AIGroup` is registered (and queued as new); one whose game id is registered already
//   logs the error "[AIGroupSystem] Same In Scene: " + its scene's name + " " + the id (the group's
//   object as context) and is registered all the same: `GetGroup` then finds the first. A removed or
//   destroyed `AIGroup` leaves both lists.
// - An announced `DestroyComponent` takes its entity out of its group: the group found by the
//   entity's `GroupComponent` loses the member, and the entity loses its `GroupComponent` and its
//   `TransformComponent` (nothing happens without a group component or a group of that id).
// - `Run()`: the members of every new group, in order, get a `GroupComponent` with the group's game
//   id, a `TransformComponent` with their current pose and a group-member module bound to the group;
//   then every group whose leader is gone chooses one.
#include <cstdint>
#include <vector>

#include "CommonCode/Patterns/ECS/AbstractSystem.h"
#include "Game/Core/ECS/Systems/SystemEvents.h"
#include "Game/Creatures/SmartAI/Group/AIGroup.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Systems {

class AIGroupSystem : public Patterns::ECS::AbstractSystem {
public:
    using AIGroup = Game::Environment::SmartAI::Group::AIGroup;

    void Subscribe() override;
    void Unsubscribe() override;
    void Run() override;

    AIGroup* GetGroup(std::int32_t gameId) const;
    const std::vector<Engine::Ref<AIGroup>>& Groups() const { return _groupComponentList; }

    void AddComponent(Patterns::ECS::AbstractComponent* component);
    void RemoveComponent(Patterns::ECS::AbstractComponent* component);

private:
    void InitializeGroup(AIGroup& group);
    void RemoveFromGroup(Patterns::ECS::GameEntity* entity);

    std::vector<Engine::Ref<AIGroup>> _groupComponentList;
    std::vector<Engine::Ref<AIGroup>> _notInitializedList;
    EntityComponentEvents componentEvents_;
};

ENGINE_TYPE(AIGroupSystem, "Game.Core.Development.Systems.AIGroupSystem").Base<Patterns::ECS::AbstractSystem>();

}  // namespace Game::Core::Development::Systems
