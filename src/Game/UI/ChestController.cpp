#include "Game/UI/ChestController.h"

#include "Game/Modules/GameInteractables/ChestModule.h"

namespace Game::UI {

void ChestController::SetActiveChest(ChestModule* chest) {
    if (auto* previous = activeChest_.Get()) {
        previous->OnRecordDelete.Remove(onDelete_);
        previous->OnRecordUpdated.Remove(onUpdated_);
        previous->OnStorageChanged.Remove(onChanged_);
    }
    onDelete_ = onUpdated_ = onChanged_ = {};
    activeChest_ = chest;
    OnChestSelected.Raise(chest);
    if (!chest) return;
    onDelete_ =
        chest->OnRecordDelete.Add(this, [this](const Game::Inventory::ItemRecordPtr& r) { OnRecordDelete.Raise(r); });
    onUpdated_ =
        chest->OnRecordUpdated.Add(this, [this](const Game::Inventory::ItemRecordPtr& r) { OnRecordUpdated.Raise(r); });
    onChanged_ = chest->OnStorageChanged.Add(this, [this] { OnStorageChanged.Raise(); });
}

}  // namespace Game::UI
