/*
 * Keeps at most one subscription to the inventory and sets the badge from it. OnEnable and OnStart
 * both go through Follow; OnDisable undoes it.
 */
#include "Game/Core/CraftSystem/UI/InventoryIndicatorView.h"

#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"

namespace Game::Craft {

void InventoryIndicatorView::OnEnable() { Follow(); }

void InventoryIndicatorView::OnStart() { Follow(); }

// While the scene loads the registry may not have its model yet: the first frame tries again.
void InventoryIndicatorView::Follow() {
    // A live storage means the handler is already attached, so a second call must not add it
    // twice.
    if (!storage_.expired()) return;
    auto storage = Game::Inventory::PlayerStorageManager::InventoryStorageIfReady();
    if (!storage) return;
    storage_ = storage;
    changed_ = storage->OnStorageChanged.Add(this, &InventoryIndicatorView::HandleStorageChanged);
}

void InventoryIndicatorView::OnDisable() {
    if (auto storage = storage_.lock()) storage->OnStorageChanged.Remove(changed_);
    // Without this reset, Follow would return early at the next enable and leave the view
    // unsubscribed.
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
