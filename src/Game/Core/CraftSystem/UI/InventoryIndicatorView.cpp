#include "Game/Core/CraftSystem/UI/InventoryIndicatorView.h"

#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"

namespace Game::Craft {

void InventoryIndicatorView::OnEnable() {
    auto storage = Game::Inventory::PlayerStorageManager::InventoryStorage();
    if (!storage) return;
    storage_ = storage;
    changed_ = storage->OnStorageChanged.Add(this, &InventoryIndicatorView::HandleStorageChanged);
}

void InventoryIndicatorView::OnDisable() {
    if (auto storage = storage_.lock()) storage->OnStorageChanged.Remove(changed_);
    storage_.reset();
}

void InventoryIndicatorView::HandleStorageChanged() {
    auto* badge = indicator.Get();
    auto storage = storage_.lock();
    if (!badge || !storage) return;
    if (storage->HasEmptySlot())
        badge->Clear();
    else
        badge->IndicateError();
}

}  // namespace Game::Craft
