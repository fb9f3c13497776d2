/*
 * Keeps the side panel and the grid's selection in a known state as the menu opens and closes.
 * Activation puts the equipment panel back, and a change to the inactive state clears what the
 * grid had selected.
 */
#include "Game/UI/InventoryMenuUIController.h"

#include "Game/Character/EquipSystem/Views/EquipSystemUIController.h"
#include "Game/UI/InventoryInfoUIController.h"
#include "Game/UI/InventoryUIController.h"
#include "engine/log/Debug.h"

namespace Game::UI {

using Game::Character::EquipSystem::EquipSystemUIController;

void InventoryMenuUIController::Initialize() {
    SetActiveController<EquipSystemUIController>(true);
    _inventoryUiController = GetController<InventoryUIController>();
    UIControllerParent::Initialize();
}

void InventoryMenuUIController::SetActive(bool state) {
    UIControllerParent::SetActive(state);
    // Asks for the real state after the base call instead of relying on the requested one.
    if (IsActive()) SetActiveController<EquipSystemUIController>(true);
}

void InventoryMenuUIController::StateChanged(bool state) {
    UIControllerParent::StateChanged(state);
    if (state) return;
    // Closed directly or with the player canvas: the selection and the info row go.
    Engine::Debug::Log(" InventoryUIController.ActiveSlot = null", this);
    InventoryUIController* grid = _inventoryUiController.Get();
    // Covers a close that arrives before Initialize has stored the grid.
    if (!grid) grid = GetController<InventoryUIController>();
    if (!grid) return;
    // Called directly, since the info row may have stopped listening to the grid by now.
    if (auto* info = grid->_inventoryInfo.Get()) info->CreateInfoSlot(nullptr);
    grid->SetActiveSlotValue(nullptr);
}

}  // namespace Game::UI
