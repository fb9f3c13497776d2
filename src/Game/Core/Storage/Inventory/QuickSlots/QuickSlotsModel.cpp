/*
 * Keeps the bar as a vector of stack pointers in which null marks an empty slot. AddQuickSlot,
 * RemoveQuickSlot, DeleteRecord and SetSlots write an entry first and then raise OnRecordChanged
 * with its index, so a listener already reads the new state. ResizeSlots raises nothing, which
 * leaves redrawing to its caller. Stacks are looked up in the inventory at the call, while saving
 * reduces the bar to item ids.
 */
#include "Game/Core/Storage/Inventory/QuickSlots/QuickSlotsModel.h"

#include <algorithm>

#include "CommonCode/Patterns/BaseXmlSerial.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "engine/log/Debug.h"

namespace Game::QuickSlots {

using Game::Inventory::ItemRecord;

namespace {
// Gives -1 for a full bar and for one not sized yet; the range checks in CanAdd and AddQuickSlot
// then refuse it.
std::int32_t FirstEmpty(const std::vector<QuickSlotsModel::ItemRecordPtr>& slots) {
    const auto it = std::find(slots.begin(), slots.end(), nullptr);
    return it == slots.end() ? -1 : static_cast<std::int32_t>(it - slots.begin());
}
}  // namespace

bool QuickSlotsModel::CanAdd(std::int32_t index) const {
    // With entries {a, null, b}, -1 becomes 1 and passes. An explicit index passes even when its
    // slot is occupied.
    if (index == -1) index = FirstEmpty(_availableSlots);
    return index >= 0 && index < static_cast<std::int32_t>(_availableSlots.size());
}

bool QuickSlotsModel::Holds(std::int32_t itemId) const {
    return std::any_of(_availableSlots.begin(), _availableSlots.end(),
                       [itemId](const ItemRecordPtr& e) { return e && e->Id() == itemId; });
}

QuickSlotsModel::ItemRecordPtr QuickSlotsModel::FirstInInventory(std::int32_t itemId) {
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    return inventory ? inventory->FilteredRecord([itemId](const ItemRecord& r) { return r.Id() == itemId; }) : nullptr;
}

void QuickSlotsModel::AddQuickSlot(const ItemRecordPtr& record, std::int32_t index) {
    // The comparison is by item id, so a second stack of the same item is refused too, whatever
    // index is asked for.
    if (!record || Holds(record->Id())) return;
    if (index == -1) index = FirstEmpty(_availableSlots);
    if (index < 0 || index >= static_cast<std::int32_t>(_availableSlots.size())) {
        Engine::Debug::LogError("Index out of range " + std::to_string(index), this);
        return;
    }
    _availableSlots[static_cast<std::size_t>(index)] = record;
    OnRecordChanged.Raise(index, record);
}

void QuickSlotsModel::RemoveQuickSlot(std::int32_t recordIndex) {
    if (recordIndex < 0 || recordIndex >= static_cast<std::int32_t>(_availableSlots.size())) return;
    _availableSlots[static_cast<std::size_t>(recordIndex)] = nullptr;
    OnRecordChanged.Raise(recordIndex, nullptr);
}

void QuickSlotsModel::DeleteRecord(const ItemRecordPtr& deleteRecord) {
    if (!deleteRecord) return;
    for (std::size_t i = 0; i < _availableSlots.size(); ++i) {
        if (!_availableSlots[i] || _availableSlots[i]->Id() != deleteRecord->Id()) continue;
        // Reads the table afresh, so the removed stack must be gone from it before this runs;
        // ItemStorage executes its delete before raising OnRecordDelete.
        ItemRecordPtr replacement = FirstInInventory(deleteRecord->Id());
        if (!replacement) {
            // The count is cleared on a copy, leaving the caller's record as it was. The
            // placeholder keeps the item id, so Holds still finds the item and its slot is still
            // saved.
            replacement = deleteRecord->Copy();
            replacement->SetCount(0);
        }
        _availableSlots[i] = replacement;
        OnRecordChanged.Raise(static_cast<std::int32_t>(i), replacement);
    }
}

// The clamp keeps a negative limit from turning into a huge unsigned size: BonusSlots -6 gives -2,
// hence 0 entries.
void QuickSlotsModel::ResizeSlots() { _availableSlots.resize(static_cast<std::size_t>(std::max(0, QS_LIMIT()))); }

void QuickSlotsModel::SetSlots(const std::vector<ItemRecordPtr>& records) {
    if (_availableSlots.size() != records.size())
        _availableSlots.assign(static_cast<std::size_t>(std::max(0, QS_LIMIT())), nullptr);
    // Stops at the shorter length: 6 records with BonusSlots 0 fill 4 entries and the last two are
    // dropped. Holds is not consulted, so the caller must not pass an item twice.
    for (std::size_t i = 0; i < _availableSlots.size() && i < records.size(); ++i) {
        _availableSlots[i] = records[i];
        OnRecordChanged.Raise(static_cast<std::int32_t>(i), records[i]);
    }
}

QuickSlotsModel::ItemRecordPtr QuickSlotsModel::GetRecordIndex(std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(_availableSlots.size())) return nullptr;
    return _availableSlots[static_cast<std::size_t>(index)];
}

QuickSlotsModel::SavedData QuickSlotsModel::ToSavedData() const {
    SavedData data;
    // Writing -1 for empty slots preserves positions: item 7, a gap and item 9 are saved as 7, -1,
    // 9.
    for (const ItemRecordPtr& entry : _availableSlots) data.SaveId.push_back(entry ? entry->Id() : -1);
    return data;
}

void QuickSlotsModel::OnSaveHandler(int /*id*/) {
    auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
    if (!prefs) {
        Engine::Debug::LogError("[QuickSlotsModel] No slot database: the bar is not saved", this);
        return;
    }
    prefs->WriteKey(SAVE_DATA_KEY, Patterns::Base::XmlSerial::GetXML(ToSavedData()));
}

void QuickSlotsModel::OnEnable() {
    saveToken_ = Patterns::SaveSystems::SaveController::OnSave().Add(this, &QuickSlotsModel::OnSaveHandler);
}

void QuickSlotsModel::OnDisable() { Patterns::SaveSystems::SaveController::OnSave().Remove(saveToken_); }

}  // namespace Game::QuickSlots
