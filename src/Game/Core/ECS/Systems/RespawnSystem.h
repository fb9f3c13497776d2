#pragma once
// Keeps used-up scene objects (felled trees, broken rocks) away for their respawn time.
// - At creation (`InitializeRespawn`): the balance's `RespawnTime` on the `RespawnModule` (made unless
//   the time is exactly -1; removed without a balance record).
// - `ProcessEntityLiquidate` (`DestroySystem::ResetEntity`): an entity whose module has a time >= 0
//   stores the game clock's ticks in its `RespawnTimerComponent` and deletes its transform row.
// - A restored timer (`DeserializeComponent`): with a time above 0 that has passed, the timer row goes
//   and the object stays; otherwise (time 0, or not yet due) every module but the id and the timer
//   leaves the entity (their rows deleted) and the object is destroyed again.
// `_timers` is fed only by `AddComponent`, which nothing calls: `Run()` normally has nothing to do.
#include <vector>

#include "CommonCode/Patterns/ECS/AbstractSystem.h"
#include "Game/Core/ECS/Components/RespawnTimerComponent.h"
#include "Game/Core/ECS/Systems/DestroySystem.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Systems {

class RespawnSystem : public Patterns::ECS::AbstractSystem {
public:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnEntityCreate(Patterns::ECS::GameEntity* entity) override { InitializeRespawn(entity); }
    void Run() override;

    void AddComponent(Components::RespawnTimerComponent* timer) { _timers.emplace_back(timer); }
    void ProcessEntityLiquidate(DestroySystem::ResetEntity& e);
    void DeserializeComponent(Patterns::ECS::AbstractComponent* component);

private:
    void InitializeRespawn(Patterns::ECS::GameEntity* entity);

    std::vector<Engine::Ref<Components::RespawnTimerComponent>> _timers;
    Engine::EventToken deserializedToken_;
};

ENGINE_TYPE(RespawnSystem, "Game.Core.Development.Systems.RespawnSystem").Base<Patterns::ECS::AbstractSystem>();

}  // namespace Game::Core::Development::Systems
