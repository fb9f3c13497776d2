/*
 * Follows one chest at a time and passes its storage events on to this controller's own events.
 * listened_ names the chest that the three tokens belong to, and it is tracked apart from
 * _activeChest because ListenChestStorage can also be called directly.
 */
#include "Game/UI/ChestController.h"

#include <algorithm>

#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Core/Storage/ItemStorageTransfer.h"
#include "Game/Modules/GameInteractables/ChestModule.h"

namespace Game::UI {

ChestController::ChestModule* ChestController::ActiveChest() const { return _activeChest.Get(); }

// Listeners of OnChestSelected already read the new chest from ActiveChest(), but its storage
// events are relayed only after they have all run. Selecting the same chest again detaches, raises
// the event and attaches once more.
void ChestController::SetActiveChest(ChestModule* chest) {
    ListenChestStorage(listened_.Get(), false);
    _activeChest = chest;
    OnChestSelected.Raise(chest);
    ListenChestStorage(chest, true);
}

void ChestController::ListenChestStorage(ChestModule* chest, bool state) {
    if (!chest) return;
    if (!state) {
        // The tokens are valid for the listened chest alone, so a request to stop another chest is
        // ignored.
        if (listened_.Get() != chest) return;
        chest->OnStorageChanged.Remove(onChanged_);
        chest->OnRecordUpdated.Remove(onUpdated_);
        chest->OnRecordDelete.Remove(onDelete_);
        onDelete_ = onUpdated_ = onChanged_ = {};
        listened_ = nullptr;
        return;
    }
    // Attaching twice would overwrite the tokens and leave the first handlers impossible to
    // remove.
    if (listened_.Get() == chest) return;
    ListenChestStorage(listened_.Get(), false);
    listened_ = chest;
    onChanged_ = chest->OnStorageChanged.Add(this, [this] { UpdateChest(); });
    onUpdated_ = chest->OnRecordUpdated.Add(this, [this](const ItemRecordPtr& r) { ListenRecordUpdate(r); });
    onDelete_ = chest->OnRecordDelete.Add(this, [this](const ItemRecordPtr& r) { ListenRecordDelete(r); });
}

bool ChestController::TakeAll(ChestModule* chest) {
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    const auto storage = chest ? chest->Storage() : nullptr;
    if (!inventory || !storage) return false;
    return Game::Inventory::ItemStorageTransfer::MoveAll(*storage, storage->AllRecords(), *inventory, false);
}

bool ChestController::PutAll(ChestModule* chest) {
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    const auto storage = chest ? chest->Storage() : nullptr;
    if (!inventory || !storage) return false;
    auto rows = inventory->AllRecords();
    // The stable sort keeps rows with equal ids in their inventory order: ids 7, 3, 7 become 3, 7,
    // 7 with the earlier 7 still ahead.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ItemRecordPtr& a, const ItemRecordPtr& b) { return a->Id() < b->Id(); });
    return Game::Inventory::ItemStorageTransfer::MoveAll(*inventory, rows, *storage, false);
}

std::vector<ChestController::ItemRecordPtr> ChestController::GetBalance(std::int32_t handlerId) {
    // A view under that id reads the rows without registering anything.
    return Game::Inventory::ItemStorage(handlerId, 0).AllRecords();
}

}  // namespace Game::UI
