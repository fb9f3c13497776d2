#pragma once
// The scene registry of created entities. While enabled it follows `GameEntity::OnCreated`: each new
// entity is appended to `Entities()`, then `OnEntityAdded(entity)` (the systems' runner, workbench
// and assembly controllers) and `OnEntityInitialized(entity)` are raised.
//
// - Class order -100: created and enabled before the runner (-99) and the entities of its scene load.
// - An entity created while no registry is enabled is never listed; nothing replays earlier entities.
// - `Entities()` only grows: a destroyed entity stays as an empty handle; no duplicate test.
// - `Instance()` is the registry created last while it exists; none once its scene is unloaded.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Patterns::ECS {

class GameEntity;

class EntityManager : public Engine::Component {
public:
    static constexpr int ExecutionOrder = -100;

    static EntityManager* Instance();

    const std::vector<Engine::Ref<GameEntity>>& Entities() const { return _entities; }
    Engine::Event<GameEntity*>& OnEntityAdded() { return onEntityAdded_; }
    Engine::Event<GameEntity*>& OnEntityInitialized() { return onEntityInitialized_; }

    void AddEntity(GameEntity* entity);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline Engine::Ref<EntityManager> instance_;
    std::vector<Engine::Ref<GameEntity>> _entities;
    Engine::Event<GameEntity*> onEntityAdded_;
    Engine::Event<GameEntity*> onEntityInitialized_;
    Engine::EventToken created_;
};

}  // namespace Patterns::ECS
