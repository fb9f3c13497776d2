#pragma once
// The inventory menu of the player canvas: the inventory grid beside one switchable side panel (the
// equipment, a chest, loot, the extractor, an assembly site, the item transfer), each shown through
// SetActiveController<T>. Every opening starts on the equipment panel; closing clears the grid's
// selection and closes its info row.
#include "Architecture/Core/View/UIControllerParent.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

class InventoryUIController;

class InventoryMenuUIController : public Architecture::Core::View::UIControllerParent {
public:
    Engine::Ref<InventoryUIController> _inventoryUiController;  // the grid child, found at initialization

    void SetActive(bool state) override;

protected:
    void Initialize() override;
    void StateChanged(bool state) override;
};

ENGINE_TYPE(InventoryMenuUIController, "Game.UI.InventoryMenuUIController")
    .Base<Architecture::Core::View::UIControllerParent>();

}  // namespace Game::UI
