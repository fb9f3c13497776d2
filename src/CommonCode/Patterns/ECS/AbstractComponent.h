#pragma once
// The base of every entity data component. Only modules of this kind raise the entity's component
// events, so only they reach the systems, the component collections and the persistence of entity
// components. Its owner is the entity that listed it (`GameEntity::AddModule`, `Create<M>`) or the one
// `FindEntity` found; removing it from the entity leaves that owner in place.
#include "CommonCode/Patterns/Modularity/SerializableMonoModule.h"

namespace Patterns::ECS {

class GameEntity;

class AbstractComponent : public Modularity::SerializableMonoModule {
public:
    // The owner when it is a `GameEntity`, else none (no lookup).
    GameEntity* Entity();
    // Binds to the first `GameEntity` on this component's own object (none when there is none); raises
    // nothing. An authoring action: builders call it where an editor would have.
    void FindEntity();
};

}  // namespace Patterns::ECS
