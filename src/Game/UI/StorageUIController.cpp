/*
 * Ties one item storage's events to virtual handlers that derived panels can override; the tokens
 * belong to the storage currently held.
 */
#include "Game/UI/StorageUIController.h"

#include "engine/types/TypeRegistry.h"

namespace Game::UI {

using Game::Inventory::ItemRecordPtr;

// The callbacks capture this, so they must not outlive the panel.
StorageUIController::~StorageUIController() { Unbind(); }

void StorageUIController::Unbind() {
    if (!storage_) return;
    storage_->OnStorageChanged.Remove(changed_);
    storage_->OnRecordUpdated.Remove(updated_);
    storage_->OnRecordDelete.Remove(deleted_);
}

void StorageUIController::SetStorage(StoragePtr storage) {
    // Runs before storage_ is replaced, because the tokens came from the old storage.
    Unbind();
    storage_ = std::move(storage);
    if (storage_) {
        changed_ = storage_->OnStorageChanged.Add(this, [this] { ListenStorageChanged(); });
        updated_ = storage_->OnRecordUpdated.Add(this, [this](const ItemRecordPtr& r) { ListenRecordUpdate(r); });
        deleted_ = storage_->OnRecordDelete.Add(this, [this](const ItemRecordPtr& r) { ListenRecordDelete(r); });
    }
    // Also called for a null storage, so a derived panel can react to having none.
    ListenStorageChanged();
}

ENGINE_TYPE(StorageUIController, "Game.UI.StorageUIController").Base<Architecture::Core::View::UIController>();

}  // namespace Game::UI
