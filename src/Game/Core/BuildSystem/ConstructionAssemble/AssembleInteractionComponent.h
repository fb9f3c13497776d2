#pragma once
// The interaction option of an assembly site (added when the site is set up): its use opens the site's
// screen (interaction time 0.3 s).
#include "Game/Core/Interaction/InteractionComponent.h"
#include "engine/types/TypeRegistry.h"

namespace Game::BuildSystem::ConstructionAssemble {

class AssembleInteractionComponent : public Game::Interaction::InteractionComponent {};

ENGINE_TYPE(AssembleInteractionComponent, "Game.BuildSystem.ConstructionAssemble.AssembleInteractionComponent")
    .Base<Game::Interaction::InteractionComponent>();

}  // namespace Game::BuildSystem::ConstructionAssemble
