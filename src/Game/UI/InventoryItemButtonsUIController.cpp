/*
 * Connects the destroy, split and use buttons to the grid's selection and to the inventory
 * storage. Subscribe sets the starting state, attaches the listeners and keeps handles to what it
 * attached to, and Unsubscribe detaches from exactly those. The Listen methods only switch buttons
 * on or off. The press methods read the selection at the moment of the click and pass the work on
 * to the grid.
 */
#include "Game/UI/InventoryItemButtonsUIController.h"

#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/UI/ContextMenuController.h"
#include "Game/UI/InventoryUIController.h"

namespace Game::UI {

std::shared_ptr<Game::Inventory::ItemStorage> InventoryItemButtonsUIController::Storage() const {
    return Game::Inventory::PlayerStorageManager::InventoryStorage();
}

void InventoryItemButtonsUIController::Subscribe() {
    UIController::Subscribe();
    // Destroy starts disabled and waits for a selection event.
    ListenDestroyButton(nullptr);
    // Split and Use start from the current selection too, so no button is live without one.
    ListenSplitButton();
    ListenUseButton();
    // The members may be pointed at other objects before Unsubscribe runs, so the grid, storage
    // and buttons listened to are kept separately.
    listenedGrid_ = _inventoryUIController;
    if (auto* grid = listenedGrid_.Get())
        selection_ = grid->OnSetSlotChanged.Add(this, [this](SimpleUISlot* slot) {
            ListenDestroyButton(slot);
            ListenSplitButton(slot);
            ListenUseButton(slot);
        });
    listenedStorage_ = Storage();
    if (listenedStorage_)
        changed_ = listenedStorage_->OnStorageChanged.Add(this, [this] {
            ListenSplitButton();
            ListenUseButton();
        });
    listenedButtons_[0] = _destroyButton;
    listenedButtons_[1] = _splitButton;
    listenedButtons_[2] = _useButton;
    if (auto* b = _destroyButton.Get()) clicks_[0] = b->OnClick().AddListener(this, [this] { DeleteButton(); });
    if (auto* b = _splitButton.Get()) clicks_[1] = b->OnClick().AddListener(this, [this] { SplitButton(); });
    if (auto* b = _useButton.Get()) clicks_[2] = b->OnClick().AddListener(this, [this] { UseButton(); });
}

void InventoryItemButtonsUIController::Unsubscribe() {
    if (auto* grid = listenedGrid_.Get()) grid->OnSetSlotChanged.Remove(selection_);
    listenedGrid_ = nullptr;
    if (listenedStorage_) listenedStorage_->OnStorageChanged.Remove(changed_);
    listenedStorage_.reset();
    // Dead buttons are skipped, and the handles are emptied so a repeated call finds nothing to
    // remove.
    for (int i = 0; i < 3; ++i) {
        if (auto* b = listenedButtons_[i].Get()) b->OnClick().RemoveListener(clicks_[i]);
        listenedButtons_[i] = nullptr;
    }
    UIController::Unsubscribe();
}

void InventoryItemButtonsUIController::ListenDestroyButton(SimpleUISlot* slot) {
    if (auto* b = _destroyButton.Get()) b->SetInteractable(slot != nullptr);
}

void InventoryItemButtonsUIController::ListenSplitButton(SimpleUISlot* slot) {
    auto* b = _splitButton.Get();
    if (!b) return;
    const auto storage = Storage();
    const auto record = InventoryUIController::RecordOf(slot);
    // RecordOf returns null for a null slot, and the chain stops at the first missing part, so
    // CanSplit is asked only with a real record and storage.
    b->SetInteractable(slot && record && storage && storage->CanSplit(record));
}

void InventoryItemButtonsUIController::ListenUseButton(SimpleUISlot* slot) {
    auto* b = _useButton.Get();
    if (!b) return;
    const auto record = InventoryUIController::RecordOf(slot);
    // The same order matters here: the context menu is consulted only once a record is known.
    b->SetInteractable(slot && record && ContextMenuController::Instance()->CanUse(record));
}

void InventoryItemButtonsUIController::ListenSplitButton() { ListenSplitButton(InventoryUIController::ActiveSlot()); }

void InventoryItemButtonsUIController::ListenUseButton() { ListenUseButton(InventoryUIController::ActiveSlot()); }

void InventoryItemButtonsUIController::DeleteButton() {
    if (!_destroyButton) return;
    // No record is passed, because the grid reads the active slot itself before it opens its
    // confirmation dialog.
    if (auto* grid = _inventoryUIController.Get()) grid->DeleteButton();
}

void InventoryItemButtonsUIController::SplitButton() {
    if (!_splitButton) return;
    // With nothing selected the record is null, and SplitRecord ignores it.
    if (auto* grid = _inventoryUIController.Get())
        grid->SplitRecord(InventoryUIController::RecordOf(InventoryUIController::ActiveSlot()));
}

void InventoryItemButtonsUIController::UseButton() {
    if (!_useButton) return;
    if (auto* grid = _inventoryUIController.Get())
        grid->UseButton(InventoryUIController::RecordOf(InventoryUIController::ActiveSlot()));
}

}  // namespace Game::UI
