#pragma once
// A system of the building selection with no behaviour of its own: it takes part in every pass.
#include "CommonCode/Patterns/ECS/AbstractSystem.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Systems {

class BuildingSelectionSystem : public Patterns::ECS::AbstractSystem {};

ENGINE_TYPE(BuildingSelectionSystem, "Game.Core.Development.Systems.BuildingSelectionSystem")
    .Base<Patterns::ECS::AbstractSystem>();

}  // namespace Game::Core::Development::Systems
