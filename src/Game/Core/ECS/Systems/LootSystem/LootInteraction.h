#pragma once
// The open option of a loot container ("Use", 0.3 s hold, active while its object is): using it runs
// the action the loot system bound (opening the container).
#include "Game/Core/Interaction/InteractionComponent.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Systems {

class LootInteraction : public Game::Interaction::InteractionComponent {};

ENGINE_TYPE(LootInteraction, "Game.Core.Development.Systems.LootInteraction")
    .Base<Game::Interaction::InteractionComponent>();

}  // namespace Game::Core::Development::Systems
