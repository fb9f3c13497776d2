#pragma once
// The drop system: drops handed out on hits and at death, by the entity's balance record.
//
// - `OnEntityCreate`: a balance with a regular periodic drop, or `MaxHealth` -1 (gathered only), gets
//   its drop module (`AddDropComponent`); an entity without balance loses a module of exactly
//   `DropModule`, unless its object carries a gather option (a spill sack, a scene's gatherable source):
//   that module holds what the player is yet to gather.
// - `AddDropComponent`: `GetOrCreate<DropModule>()`, `Initialize(balance)`, one more `TranslateDrop`
//   handler on its `OnDropProcessed`, listed in `DropModules()` (twice when set up twice).
// - A `DeadComponent` announced on an entity whose `DropPeriod` equals its `MaxHealth` (a carcass):
//   its drop module is set up and its loot option made and switched on.
// - Each `BattleSystem::DamageReceived`: the target's `DropPeriodComponent` counts damage / period;
//   at 1 or more, a hit by the player hands out one drop (`AddOrDrop`), and one period is taken off
//   whoever hit. At most one drop per hit; the rest waits for the next hits.
// - `TranslateDrop(module)`: `DropProcessedEvent(module's entity)` on the bus.
// `Instance()` is a handle: none once the system is gone.
#include <memory>
#include <vector>

#include "Architecture/EventManager/IEventData.h"
#include "CommonCode/Patterns/ECS/AbstractComponent.h"
#include "CommonCode/Patterns/ECS/AbstractSystem.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "Game/Core/ECS/Systems/BattleSystem.h"
#include "Game/Core/ECS/Systems/SystemEvents.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Architecture::EventManager {
class EventManager;
}
namespace Game::Drop {
class DropModule;
}

namespace Game::Core::Development::Systems {

class DropSystem : public Patterns::ECS::AbstractSystem {
public:
    using GameEntity = Patterns::ECS::GameEntity;
    using Balance = std::shared_ptr<Game::DataBase::Classes::SourceBalance>;

    // Bus message: the entity's drop module has just produced a drop.
    class DropProcessedEvent : public Architecture::EventManager::IEventData {
    public:
        explicit DropProcessedEvent(Patterns::ECS::GameEntity* gameEntity) : gameEntity_(gameEntity) {}
        Patterns::ECS::GameEntity* GameEntity() const { return gameEntity_.Get(); }

    private:
        Engine::Ref<Patterns::ECS::GameEntity> gameEntity_;
    };

    static DropSystem* Instance() { return instance_.Get(); }
    Architecture::EventManager::EventManager* EventManager() const { return RootEventManager(); }
    const std::vector<Engine::Ref<Game::Drop::DropModule>>& DropModules() const { return _dropModules; }

    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnEntityCreate(GameEntity* entity) override;

    static Balance GetBalance(GameEntity* entity);
    Game::Drop::DropModule* AddDropComponent(GameEntity* entity, const Balance& balance);
    void CheckPeriodicDrop(GameEntity* entity, GameEntity* sender, float damage);
    void TranslateDrop(Game::Drop::DropModule* module);

private:
    void InitializeComponent(GameEntity* entity);
    void ProcessComponentAdd(Patterns::ECS::AbstractComponent* component);
    void ProcessComponentRemove(Patterns::ECS::AbstractComponent*) {}
    void DamageReceived(BattleSystem::DamageReceived& e);

    static inline Engine::Ref<DropSystem> instance_;
    std::vector<Engine::Ref<Game::Drop::DropModule>> _dropModules;
    EntityComponentEvents componentEvents_;
};

ENGINE_TYPE_AS(DropSystem_DropProcessedEvent, DropSystem::DropProcessedEvent,
               "Game.Core.Development.Systems.DropSystem+DropProcessedEvent")
    .Implements<Architecture::EventManager::IEventData>();
ENGINE_TYPE(DropSystem, "Game.Core.Development.Systems.DropSystem").Base<Patterns::ECS::AbstractSystem>();

}  // namespace Game::Core::Development::Systems
