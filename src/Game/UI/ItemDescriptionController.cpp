/*
 * Turns an item name into a one-piece item, stores a copy and only then raises the two events, so
 * a listener that reads CurrentItem() already finds the new item.
 */
#include "Game/UI/ItemDescriptionController.h"

#include "Game/Constants/BalanceConverter.h"

namespace Game::UI {

void ItemDescriptionController::ShowDescription(const std::string& itemName, Engine::Transform* rectTransform) {
    const ItemBase item(Game::Constants::BalanceConverter::ToId(itemName), itemName, 1);
    ShowMiniDescription(&item, rectTransform);
}

void ItemDescriptionController::ShowMiniDescription(const ItemBase* item, Engine::Transform* rectTransform) {
    if (item)
        _currentItem = *item;
    else
        _currentItem.reset();
    // A null item has cleared the stored one by here; a null transform still leaves the new item
    // stored.
    if (!item || !rectTransform) return;
    OnStateChanged.Raise(true);
    OnItemChanged.Raise(rectTransform, *item);
}

}  // namespace Game::UI
