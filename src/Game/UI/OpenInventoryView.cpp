/*
 * Answers a button click by picking something to eat or drink from the player's inventory and
 * showing it selected in the inventory grid. The click listener added on creation calls
 * OpenInventory, which asks GetRecord for a match and then activates the screens from the root
 * down to the inventory menu. The token kept from AddListener is what lets OnDestroyed take the
 * same listener off again.
 */
#include "Game/UI/OpenInventoryView.h"

#include <algorithm>

#include "Game/Constants/BalanceConverter.h"
#include "Game/Constants/BalanceDataService.h"
#include "Game/Core/DataBase/Classes/Food.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "Game/UI/InventoryUIController.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

ENGINE_TYPE(OpenInventoryView, "Game.UI.OpenInventoryView");

void OpenInventoryView::OnCreate() {
    if (auto* button = _button.Get()) click_ = button->OnClick().AddListener(this, [this] { OpenInventory(); });
}

void OpenInventoryView::OnDestroyed() {
    if (auto* button = _button.Get()) button->OnClick().RemoveListener(click_);
}

Game::Inventory::ItemRecordPtr OpenInventoryView::GetRecord(bool findFoodOrWater) {
    const auto storage = Game::Inventory::PlayerStorageManager::InventoryStorage();
    auto service = Game::DataBase::DataBaseManager::BalanceDataService();
    if (!storage || !service) return nullptr;
    auto records = storage->Records();
    // Records without a slot first, then by slot id.
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
        const auto sa = a ? a->SlotId() : std::nullopt;
        const auto sb = b ? b->SlotId() : std::nullopt;
        // A null record counts as having no slot. Two records without a slot compare as equal, so
        // the stable sort keeps their storage order: slots 3, none, 1 become none, 1, 3.
        if (!sa || !sb) return !sa && sb.has_value();
        return *sa < *sb;
    });
    using Game::DataBase::Classes::Food;
    for (const auto& record : records) {
        if (!record ||
            Game::Constants::BalanceConverter::ToItemType(record->Id()) != Game::Constants::ItemTypes::Consumable)
            continue;
        const std::int32_t id = record->Id();
        const auto food = service->GetUltimateRecord<Food>(id, [id](const Food& f) { return f.Id() == id; });
        // The amount must be above zero, so a consumable that restores only water is passed over
        // in a food search.
        if (food && (findFoodOrWater ? food->FoodRegen() : food->WaterRegen()) > 0) return record;
    }
    return nullptr;
}

void OpenInventoryView::OpenInventory() {
    // The search comes before any screen change, so a click without a match leaves the current
    // screen as it is.
    const auto record = GetRecord(findFoodOrWater);
    if (!record) return;
    auto* root = GameUIManager::Instance();
    auto* canvas = root ? root->SetActiveController<PlayerCanvasUIController>() : nullptr;
    auto* menu = canvas ? canvas->SetActiveController<InventoryMenuUIController>() : nullptr;
    if (!menu) return;
    if (auto* grid = menu->GetControllerRecursive<InventoryUIController>()) grid->SetActiveSlot(record);
}

}  // namespace Game::UI
