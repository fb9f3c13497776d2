#pragma once
// A workbench's interaction option: using it runs the action bound with SetAction (opening the bench's
// crafting screen). Menu name and interaction time come from the template.
#include "Game/Core/Interaction/InteractionComponent.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Craft::Workbenches {

class WorkbenchInteraction : public Game::Interaction::InteractionComponent {};

ENGINE_TYPE(WorkbenchInteraction, "Game.Craft.Workbenches.WorkbenchInteraction")
    .Base<Game::Interaction::InteractionComponent>();

}  // namespace Game::Craft::Workbenches
