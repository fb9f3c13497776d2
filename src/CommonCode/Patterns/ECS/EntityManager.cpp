/*
 * Keeps the list of entities by hooking the class-wide creation event for as long as the component
 * is enabled, and passes each arrival on through two events of its own.
 */
#include "CommonCode/Patterns/ECS/EntityManager.h"

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::ECS {

ENGINE_TYPE(EntityManager, "Patterns.ECS.EntityManager");

EntityManager* EntityManager::Instance() { return instance_.Get(); }

void EntityManager::OnCreate() {
    instance_ = this;
    _entities.clear();
}

void EntityManager::OnEnable() { created_ = GameEntity::OnCreated().Add(this, &EntityManager::AddEntity); }

void EntityManager::OnDisable() {
    GameEntity::OnCreated().Remove(created_);
    created_ = {};
}

void EntityManager::AddEntity(GameEntity* entity) {
    // Listed before either event is raised, so handlers already find the entity in the list.
    _entities.emplace_back(entity);
    onEntityAdded_.Raise(entity);
    onEntityInitialized_.Raise(entity);
}

}  // namespace Patterns::ECS
