#pragma once
// Removes used-up world objects once they have dissolved.
//
// Marking (`DestroyComponent`, then `DissolveComponent`, each added and announced):
// - at a `DeadComponent`'s announcement, unless the entity is the player or a creature (it has a
//   `BehaviourComponent`): an entity with a `BalanceHandlerComponent` and no `HealthComponent`, or one
//   whose health is exactly 0;
// - after a processed drop (`DropSystem::DropProcessedEvent`): a balance that `CanPickup`, then a
//   balance with `MaxHealth` >= 1 whose `DropPeriod` equals it (a carcass with one drop).
// Announced `DestroyComponent`s wait in a list (twice when announced twice); a removed or destroyed one
// leaves it (its first entry).
//
// `Run()`: each waiting marker whose entity lists no `DissolveComponent` removes its entity:
// `ResetEntity` on the bus (the markers still listed), the `DeadComponent` and the `DestroyComponent`
// destroyed, a tamed creature (`TameComponent`) unlisted down to its `GameIdComponent` (so its stored
// rows are deleted), then the scene object destroyed. A second entry of the same marker is dropped.
#include <vector>

#include "Architecture/EventManager/IEventData.h"
#include "CommonCode/Patterns/ECS/AbstractComponent.h"
#include "CommonCode/Patterns/ECS/AbstractSystem.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/ECS/Components/DestroyComponent.h"
#include "Game/Core/ECS/Systems/DropSystem.h"
#include "Game/Core/ECS/Systems/SystemEvents.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Architecture::EventManager {
class EventManager;
}

namespace Game::Core::Development::Systems {

class DestroySystem : public Patterns::ECS::AbstractSystem {
public:
    // Bus message: the entity's scene object is about to be destroyed by this system.
    class ResetEntity : public Architecture::EventManager::IEventData {
    public:
        explicit ResetEntity(Patterns::ECS::GameEntity* gameEntity) : gameEntity_(gameEntity) {}
        Patterns::ECS::GameEntity* GameEntity() const { return gameEntity_.Get(); }

    private:
        Engine::Ref<Patterns::ECS::GameEntity> gameEntity_;
    };

    Architecture::EventManager::EventManager* EventManager() const;

    void Subscribe() override;
    void Unsubscribe() override;
    void Run() override;

    void ProcessComponentAdd(Patterns::ECS::AbstractComponent* component);
    void ProcessComponentRemove(Patterns::ECS::AbstractComponent* component);
    void ProcessDrop(DropSystem::DropProcessedEvent& e);
    void DestroyObject(Patterns::ECS::GameEntity* entity);
    void OnUnsummonInteraction(Patterns::ECS::GameEntity*) {}
    void OnBuildingReplace(Patterns::ECS::GameEntity*) {}

    std::size_t PendingCount() const { return _destroyComponent.size(); }

private:
    static void Mark(Patterns::ECS::GameEntity* entity);

    std::vector<Engine::Ref<Components::DestroyComponent>> _destroyComponent;
    EntityComponentEvents componentEvents_;
};

ENGINE_TYPE_AS(DestroySystem_ResetEntity, DestroySystem::ResetEntity,
               "Game.Core.Development.Systems.DestroySystem+ResetEntity")
    .Implements<Architecture::EventManager::IEventData>();
ENGINE_TYPE(DestroySystem, "Game.Core.Development.Systems.DestroySystem").Base<Patterns::ECS::AbstractSystem>();

}  // namespace Game::Core::Development::Systems
