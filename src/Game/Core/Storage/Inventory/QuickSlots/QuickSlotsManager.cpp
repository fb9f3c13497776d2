/*
 * Keeps the quick-slot model, the player's inventory and two UI rows in step. Drops,
 * drag-and-drop, deletions and loaded saves change the model, while inventory updates and the
 * model's OnRecordChanged lead to redraws. RefreshSlot redraws one index in both rows; SpawnRows
 * rebuilds both rows from the model. The inventory is held by a weak pointer and may not be ready
 * during loading, so BindInventory is tried on enable and again on start.
 */
#include "Game/Core/Storage/Inventory/QuickSlots/QuickSlotsManager.h"

#include <any>

#include "CommonCode/Patterns/BaseXmlSerial.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Drop/DropManager.h"
#include "engine/log/Debug.h"

namespace Game::QuickSlots {

using Game::Constants::ItemTypes;
using Game::Inventory::ItemRecord;

std::shared_ptr<Game::Inventory::ItemStorage> QuickSlotsManager::PlayerStorage() {
    return Game::Inventory::PlayerStorageManager::InventoryStorage();
}

void QuickSlotsManager::OnCreate() {
    AutoMonoSingleton::OnCreate();
    // A model already placed on the same object is reused, and one is added only if there is none,
    // so OnEnable finds a model to subscribe to.
    model_ = Owner()->GetComponent<QuickSlotsModel>();
    if (!model_) model_ = Owner()->AddComponent<QuickSlotsModel>();
}

void QuickSlotsManager::OnEnable() {
    gotDrop_ = Game::Drop::DropManager::OnGotDrop().Add(this, &QuickSlotsManager::AddUsableFromList);
    BindInventory();
    if (auto* model = Model())
        recordChanged_ = model->OnRecordChanged.Add(this, &QuickSlotsManager::HandleRecordChange);
    load_ = Patterns::SaveSystems::SaveController::OnLoad().Add(this, &QuickSlotsManager::OnLoadHandler);
}

void QuickSlotsManager::OnDisable() {
    Game::Drop::DropManager::OnGotDrop().Remove(gotDrop_);
    // The tokens are given back only while the inventory still lives; a destroyed one took its
    // events with it.
    if (auto inventory = inventory_.lock()) {
        inventory->OnRecordDelete.Remove(deleted_);
        inventory->OnRecordUpdated.Remove(updated_);
        inventory->OnStorageChanged.Remove(changed_);
    }
    // Needed for the next OnEnable: with the pointer still set, BindInventory would take the
    // inventory as bound and subscribe nothing.
    inventory_.reset();
    if (auto* model = Model()) model->OnRecordChanged.Remove(recordChanged_);
    Patterns::SaveSystems::SaveController::OnLoad().Remove(load_);
}

// While the scene loads the registry may not have its model yet: the first frame tries again.
void QuickSlotsManager::BindInventory() {
    // A live pointer means the three handlers are already attached, which lets OnEnable and
    // OnStart both call this without doubling them.
    if (!inventory_.expired()) return;
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorageIfReady();
    if (!inventory) return;
    inventory_ = inventory;
    deleted_ = inventory->OnRecordDelete.Add(this, &QuickSlotsManager::ListenRecordDelete);
    updated_ = inventory->OnRecordUpdated.Add(this, &QuickSlotsManager::ListenUpdateRecord);
    changed_ = inventory->OnStorageChanged.Add(this, &QuickSlotsManager::UpdateRecords);
}

void QuickSlotsManager::OnStart() {
    BindInventory();
    if (inventory_.expired())
        Engine::Debug::LogError("[QuickSlotsManager] No inventory: the bar does not follow it", this);
    // Builds the rows for the first time, even when no inventory was found.
    ResizeAvailableSlots();
}

void QuickSlotsManager::AddUsableFromList(const std::vector<ItemRecordPtr>& list) {
    QuickSlotsModel* model = Model();
    if (!model) return;
    for (const ItemRecordPtr& record : list) {
        if (!record || record->HandlerId() != Game::Inventory::ItemStorage::InventoryHandlerId) continue;
        // Asked anew for each record, so an item put on the bar earlier in this same list counts
        // as held.
        if (model->Holds(record->Id())) continue;
        const ItemTypes type = Game::Constants::BalanceConverter::ToItemType(record->Id());
        if (type != ItemTypes::Weapon && type != ItemTypes::Consumable && type != ItemTypes::Supply) continue;
        if (!model->CanAdd(-1)) continue;
        // The bar gets the inventory's own first stack of that id, not the record from the drop
        // list; if the inventory has none, nothing is added.
        if (ItemRecordPtr stack = QuickSlotsModel::FirstInInventory(record->Id())) model->AddQuickSlot(stack, -1);
    }
}

void QuickSlotsManager::ListenRecordDelete(const ItemRecordPtr& deleteRecord) {
    if (!deleteRecord) {
        Engine::Debug::LogError("ListenRecordDelete NULL", this);
        return;
    }
    if (auto* model = Model()) model->DeleteRecord(deleteRecord);
}

void QuickSlotsManager::ListenUpdateRecord(const ItemRecordPtr& record) {
    QuickSlotsModel* model = Model();
    if (!record || !model) return;
    const auto& slots = model->AvailableSlots();
    // Matched by item id and not by row, so an update of any stack of that item redraws the slot.
    // The search stops at the first match.
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i] && slots[i]->Id() == record->Id()) {
            RefreshSlot(static_cast<std::int32_t>(i), record);
            return;
        }
}

void QuickSlotsManager::HandleRecordChange(std::int32_t index, const ItemRecordPtr& record) {
    // An emptied stack is not drawn while the inventory still has another of the same item, so the
    // slot does not show a count of 0 in between. Once none is left, the empty record is drawn.
    if (record && record->Count() == 0 && QuickSlotsModel::FirstInInventory(record->Id())) return;
    RefreshSlot(index, record);
}

void QuickSlotsManager::RefreshSlot(std::int32_t index, const ItemRecordPtr& record) {
    for (QuickSlotsUIController* row : {_uiController.Get(), _inventoryController.Get()})
        if (row) row->InitializeRecord(index, record);
}

void QuickSlotsManager::SpawnRows(bool resize) {
    // The rows are cleared before the model is looked up, so without a model they end up empty
    // instead of showing old slots.
    for (QuickSlotsUIController* row : {_uiController.Get(), _inventoryController.Get()})
        if (row) row->DespawnAll();
    QuickSlotsModel* model = Model();
    if (!model) return;
    // Must come before SpawnAll, which is given the slots as they are after the resize.
    if (resize) model->ResizeSlots();
    for (QuickSlotsUIController* row : {_uiController.Get(), _inventoryController.Get()})
        if (row) row->SpawnAll(model->AvailableSlots());
}

void QuickSlotsManager::ResizeAvailableSlots() { SpawnRows(true); }

// Runs on each OnStorageChanged of the inventory: the rows are rebuilt, but the number of slots
// stays.
void QuickSlotsManager::UpdateRecords() { SpawnRows(false); }

void QuickSlotsManager::SetSlot(SimpleUISlot* spawnedSlot, const ItemRecordPtr& record) {
    auto* row = _inventoryController.Get();
    // The position comes from the inventory screen's row, yet RefreshSlot then draws that index in
    // both rows. The model is not changed here.
    const std::int32_t index = row ? row->GetIndex(spawnedSlot) : -1;
    if (index >= 0) RefreshSlot(index, record);
}

void QuickSlotsManager::HandleDragAndDrop(DragUIModule* dragUIModule, SimpleUISlot* uiModulesHandler) {
    const std::any* data = dragUIModule ? &dragUIModule->Data() : nullptr;
    const ItemRecordPtr* record = data ? std::any_cast<ItemRecordPtr>(data) : nullptr;
    if (!record || !*record) {
        Engine::Debug::Log("[QuickSlots] -> HandleDrop  All", this);
        return;
    }
    Engine::Debug::Log("[QuickSlots] -> HandleDrop " + (*record)->ToString(), this);
    auto* row = _inventoryController.Get();
    const std::int32_t index = row ? row->GetIndex(uiModulesHandler) : -1;
    // A target that is not a slot of the inventory row gives -1, the same index AddUsableFromList
    // passes when it names no slot.
    if (auto* model = Model()) model->AddQuickSlot(*record, index);
}

void QuickSlotsManager::OnLoadHandler(int /*id*/) {
    auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
    std::string text;
    // With no saved text, or text that cannot be read back below, the model keeps the slots it
    // has.
    if (!prefs || !prefs->TryGetKey(QuickSlotsModel::SAVE_DATA_KEY, text) || text.empty()) {
        Engine::Debug::Log("[QuickSlotsManager] Load : empty str", this);
        return;
    }
    auto loaded = Engine::XmlSerializer::Deserialize<QuickSlotsModel::SavedData>(text);
    if (!loaded) {
        Engine::Debug::LogError("[QuickSlotsManager]  loadedData == null", this);
        return;
    }
    std::vector<ItemRecordPtr> records;
    // An id of -1 is an empty slot and is kept as null, so positions survive: saved ids 7, -1, 9
    // become the first stack of 7, null, and the first stack of 9. Only ids are saved, so the
    // stacks are looked up in the inventory as it is now.
    for (std::int32_t id : loaded.Value().SaveId)
        records.push_back(id == -1 ? nullptr : QuickSlotsModel::FirstInInventory(id));
    if (auto* model = Model()) model->SetSlots(records);
}

}  // namespace Game::QuickSlots
