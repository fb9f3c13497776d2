/*
 * Ties a data component to its entity through the inherited owner reference, which Entity reads
 * and FindEntity sets.
 */
#include "CommonCode/Patterns/ECS/AbstractComponent.h"

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::ECS {

ENGINE_TYPE(AbstractComponent, "Patterns.ECS.AbstractComponent").Base<Modularity::SerializableMonoModule>();

GameEntity* AbstractComponent::Entity() { return dynamic_cast<GameEntity*>(_entity.Get()); }

// Overwrites any earlier owner, even with null when no entity is found.
void AbstractComponent::FindEntity() { _entity = Owner() ? Owner()->GetComponent<GameEntity>() : nullptr; }

}  // namespace Patterns::ECS
