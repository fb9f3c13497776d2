#pragma once
// Wires the quick-slot bar: fills it from pick-ups, follows the inventory, arranges it by drag and drop,
// and reads it back on a slot load. A scene singleton (found or created on first use) that adds its
// QuickSlotsModel when created; `_uiController` (the row used in play) and `_inventoryController`
// (the row on the inventory screen, the drop target) are set in the scene.
//
// - AddUsableFromList(records), on DropManager::OnGotDrop: each record of the inventory (handler 0)
//   whose item is not on the bar and is a weapon, consumable or supply goes onto the first empty slot
//   (as the item's first inventory stack) while there is one; a full bar refuses silently.
// - The inventory's OnRecordDelete (DeleteRecord; a null record logs "ListenRecordDelete NULL"),
//   OnRecordUpdated (the item's slot refreshed in both rows) and OnStorageChanged (UpdateRecords).
// - ResizeAvailableSlots() (both rows anew, after the model's ResizeSlots), UpdateRecords() (both rows
//   anew), SetSlot(view, record), HandleDragAndDrop(drag, target) (logs "[QuickSlots] -> HandleDrop ").
// - OnLoadHandler, on SaveController::OnLoad: the saved ids onto the bar through the inventory's
//   current stacks; "[QuickSlotsManager] Load : empty str" when nothing was saved, and
//   "[QuickSlotsManager]  loadedData == null" when the text does not read back (the bar is kept).
// The bar is created on the first frame, before any slot load. Subscriptions live while enabled (the
// inventory's from the first moment the storage registry is ready, at the latest the first frame).
#include <cstdint>
#include <memory>
#include <vector>

#include "CommonCode/Patterns/Singletons/AutoMonoSingleton.h"
#include "Game/Core/Storage/Inventory/QuickSlots/QuickSlotsModel.h"
#include "Game/Core/Storage/Inventory/QuickSlots/QuickSlotsUIController.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Game::QuickSlots {

class QuickSlotsManager : public Patterns::Portable::Singletons::AutoMonoSingleton<QuickSlotsManager> {
public:
    using ItemRecordPtr = Game::Inventory::ItemRecordPtr;
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;
    using DragUIModule = Patterns::Portable::UI::UISlot::Modules::uGUI::DragUIModule;

    Engine::Ref<QuickSlotsUIController> _uiController;
    Engine::Ref<QuickSlotsUIController> _inventoryController;

    QuickSlotsModel* Model() const { return model_.Get(); }
    static std::shared_ptr<Game::Inventory::ItemStorage> PlayerStorage();

    void AddUsableFromList(const std::vector<ItemRecordPtr>& list);
    void ListenRecordDelete(const ItemRecordPtr& deleteRecord);
    void ListenUpdateRecord(const ItemRecordPtr& record);
    void HandleRecordChange(std::int32_t index, const ItemRecordPtr& record);
    void ResizeAvailableSlots();
    void UpdateRecords();
    void SetSlot(SimpleUISlot* spawnedSlot, const ItemRecordPtr& record);
    void HandleDragAndDrop(DragUIModule* dragUIModule, SimpleUISlot* uiModulesHandler);
    void OnLoadHandler(int id);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    // Slot i of both rows shows the record.
    void RefreshSlot(std::int32_t index, const ItemRecordPtr& record);
    void SpawnRows(bool resize);
    void BindInventory();

    Engine::Ref<QuickSlotsModel> model_;
    std::weak_ptr<Game::Inventory::ItemStorage> inventory_;
    Engine::EventToken gotDrop_, deleted_, updated_, changed_, recordChanged_, load_;
};

}  // namespace Game::QuickSlots
