#include "Game/UI/StorageUIController.h"

namespace Game::UI {

using Game::Inventory::ItemRecordPtr;

StorageUIController::~StorageUIController() { Unbind(); }

void StorageUIController::Unbind() {
    if (!storage_) return;
    storage_->OnStorageChanged.Remove(changed_);
    storage_->OnRecordUpdated.Remove(updated_);
    storage_->OnRecordDelete.Remove(deleted_);
}

void StorageUIController::SetStorage(StoragePtr storage) {
    Unbind();
    storage_ = std::move(storage);
    if (storage_) {
        changed_ = storage_->OnStorageChanged.Add(this, [this] { ListenStorageChanged(); });
        updated_ = storage_->OnRecordUpdated.Add(this, [this](const ItemRecordPtr& r) { ListenRecordUpdate(r); });
        deleted_ = storage_->OnRecordDelete.Add(this, [this](const ItemRecordPtr& r) { ListenRecordDelete(r); });
    }
    ListenStorageChanged();
}

}  // namespace Game::UI
