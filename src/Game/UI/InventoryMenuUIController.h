#pragma once
// The inventory menu of the player canvas: the inventory grid beside one switchable side panel (a
// chest, loot, the extractor, an assembly site), each shown through SetActiveController<T>.
#include "Architecture/Core/View/UIControllerParent.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

class InventoryMenuUIController : public Architecture::Core::View::UIControllerParent {};

ENGINE_TYPE(InventoryMenuUIController, "Game.UI.InventoryMenuUIController")
    .Base<Architecture::Core::View::UIControllerParent>();

}  // namespace Game::UI
