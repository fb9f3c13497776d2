#pragma once
// The mark of an entity that is to be removed once it has finished dissolving.
#include "CommonCode/Patterns/ECS/AbstractComponent.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Components {

class DestroyComponent : public Patterns::ECS::AbstractComponent {};

ENGINE_TYPE(DestroyComponent, "Game.Core.Development.Components.DestroyComponent")
    .Base<Patterns::ECS::AbstractComponent>();

}  // namespace Game::Core::Development::Components
