#pragma once
// The quick-slot bar: one entry per slot naming an item of the inventory by one of its stacks (null
// for an empty slot), QS_LIMIT = BonusSlots + 4 entries once sized. An item is on the bar at most
// once; when its last stack leaves the inventory the entry becomes a copy of that stack with Count 0.
//
// - CanAdd(index): -1 stands for the first empty slot; true when the index lies inside the bar.
// - AddQuickSlot(record, index): nothing when the item is already on the bar; -1 takes the first
//   empty slot; outside the bar the error "Index out of range " + index; else the entry is set and
//   OnRecordChanged(index, record) raised.
// - RemoveQuickSlot(i), DeleteRecord(deleted), ResizeSlots() (old entries keep their positions as
//   far as both lengths reach), SetSlots(records) (a bar of another length first becomes empty).
// - Saved per slot under "QuickSlots" on SaveController::OnSave (the XML form of SavedData: each
//   entry's item id, -1 for an empty one) through the slot's DataBasePrefs; read back by the manager.
// The model subscribes its save handler while enabled; the load is the manager's (it knows the
// inventory).
#include <cstdint>
#include <memory>
#include <vector>

#include "Game/Core/Storage/ItemStorage.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::QuickSlots {

class QuickSlotsModel : public Engine::Component {
public:
    using ItemRecordPtr = Game::Inventory::ItemRecordPtr;
    static constexpr std::int32_t QS_LIMIT_BASE = 4;
    static constexpr const char* SAVE_DATA_KEY = "QuickSlots";

    struct SavedData {
        std::vector<std::int32_t> SaveId;
    };

    std::int32_t BonusSlots = 0;
    Engine::Event<std::int32_t, const ItemRecordPtr&> OnRecordChanged;

    std::int32_t QS_LIMIT() const { return BonusSlots + QS_LIMIT_BASE; }
    const std::vector<ItemRecordPtr>& AvailableSlots() const { return _availableSlots; }

    bool CanAdd(std::int32_t index) const;
    void AddQuickSlot(const ItemRecordPtr& record, std::int32_t index);
    void RemoveQuickSlot(std::int32_t recordIndex);
    // Every entry of the removed stack's item moves onto the item's first inventory stack, or becomes
    // a copy of the removed stack with Count 0 when none is left; OnRecordChanged for each.
    void DeleteRecord(const ItemRecordPtr& deleteRecord);
    void ResizeSlots();
    void SetSlots(const std::vector<ItemRecordPtr>& records);
    ItemRecordPtr GetRecordIndex(std::int32_t index) const;
    bool Holds(std::int32_t itemId) const;
    // The first inventory stack of the item (read at the call), or null.
    static ItemRecordPtr FirstInInventory(std::int32_t itemId);

    SavedData ToSavedData() const;
    void OnSaveHandler(int id);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<ItemRecordPtr> _availableSlots;
    Engine::EventToken saveToken_;
};

ENGINE_TYPE_AS(QuickSlotsModelSavedData, QuickSlotsModel::SavedData, "Game.QuickSlots.QuickSlotsModel+SavedData")
    .Field("SaveId", &QuickSlotsModel::SavedData::SaveId);

}  // namespace Game::QuickSlots
