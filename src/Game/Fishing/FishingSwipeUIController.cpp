/*
 * Registers the swipe panel as a named engine type with UIController as its base.
 */
#include "Game/Fishing/FishingSwipeUIController.h"

#include "engine/types/TypeRegistry.h"

namespace Game::Fishing {

ENGINE_TYPE(FishingSwipeUIController, "Game.Fishing.FishingSwipeUIController")
    .Base<Architecture::Core::View::UIController>();

}  // namespace Game::Fishing
