#include "Game/UI/ItemDescriptionController.h"

#include "Architecture/EventManager/EventManager.h"
#include "Game/Constants/BalanceConverter.h"

namespace Game::UI {

void ItemDescriptionController::ShowDescription(const std::string& itemName, Engine::Transform* rectTransform) {
    const ItemBase item(Game::Constants::BalanceConverter::ToId(itemName), itemName, 1);
    ShowMiniDescription(&item, rectTransform);
}

void ItemDescriptionController::ShowDescription(std::int32_t itemId, Engine::Transform* rectTransform) {
    const ItemBase item(itemId, Game::Constants::BalanceConverter::ToName(itemId).value_or(std::string()), 1);
    ShowMiniDescription(&item, rectTransform);
}

void ItemDescriptionController::ProcessItemHold(ItemDescriptionEvent& data) {
    ShowDescription(data.ItemName(), data.ScreenPosition());
}

void ItemDescriptionController::Subscribe() {
    ControllerMono::Subscribe();
    if (auto* bus = EventManager())
        if (!bus->IsSubscribed(this, &ItemDescriptionController::ProcessItemHold))
            bus->SubscribeTo(this, &ItemDescriptionController::ProcessItemHold);
}

void ItemDescriptionController::Unsubscribe() {
    ControllerMono::Unsubscribe();
    if (auto* bus = EventManager()) bus->UnSubscribeTo(this, &ItemDescriptionController::ProcessItemHold);
}

void ItemDescriptionController::ShowMiniDescription(const ItemBase* item, Engine::Transform* rectTransform) {
    if (item)
        _currentItem = *item;
    else
        _currentItem.reset();
    if (!item || !rectTransform) return;
    OnStateChanged.Raise(true);
    OnItemChanged.Raise(rectTransform, *item);
}

}  // namespace Game::UI
