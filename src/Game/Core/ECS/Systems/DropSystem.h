#pragma once
// The drop system: drops handed out on hits and at death. So far only its bus message exists.
#include "Architecture/EventManager/IEventData.h"
#include "CommonCode/Patterns/ECS/AbstractSystem.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Systems {

class DropSystem : public Patterns::ECS::AbstractSystem {
public:
    // Bus message: the entity's drop module has just produced a drop.
    class DropProcessedEvent : public Architecture::EventManager::IEventData {
    public:
        explicit DropProcessedEvent(Patterns::ECS::GameEntity* gameEntity) : gameEntity_(gameEntity) {}
        Patterns::ECS::GameEntity* GameEntity() const { return gameEntity_.Get(); }

    private:
        Engine::Ref<Patterns::ECS::GameEntity> gameEntity_;
    };
};

ENGINE_TYPE_AS(DropSystem_DropProcessedEvent, DropSystem::DropProcessedEvent,
               "Game.Core.Development.Systems.DropSystem+DropProcessedEvent")
    .Implements<Architecture::EventManager::IEventData>();
ENGINE_TYPE(DropSystem, "Game.Core.Development.Systems.DropSystem").Base<Patterns::ECS::AbstractSystem>();

}  // namespace Game::Core::Development::Systems
