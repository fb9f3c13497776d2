/*
 * Gives callers one entry point for storage operations, most of which pass straight through to the
 * storage they are handed. The exchange of two stacks has logic of its own: CanSwap finds both
 * storages and asks their filters, then Swap trades the places of the two stored rows as one unit.
 * ItemStorage::Move reaches Swap through the static instance, so Inject must have run before a
 * stack can be moved onto an occupant it cannot join.
 */
#include "Game/Core/Storage/ItemStorageController.h"

#include "Game/Core/Storage/StorageTransaction.h"
#include "engine/log/Debug.h"

namespace Game::Inventory {

namespace {
// An empty std::function throws when called, so it is tested first and counts as consent.
bool Accepts(const ItemStorage::AddFilterFn& filter, const ItemRecordPtr& record) { return !filter || filter(record); }
bool Accepts(const ItemStorage::SwapFilterFn& filter, const ItemRecordPtr& own, const ItemRecordPtr& incoming) {
    return !filter || filter(own, incoming);
}
}  // namespace

void ItemStorageController::Inject() { instance_ = this; }

ItemStorageModel::StoragePtr ItemStorageController::GetStorage(const ItemRecordPtr& record) const {
    return Model() ? Model()->GetStorage(record) : nullptr;
}

ItemStorageModel::StoragePtr ItemStorageController::GetStorage(std::int32_t id) const {
    return Model() ? Model()->GetStorage(id) : nullptr;
}

bool ItemStorageController::CanAddItem(ItemStorage& storage, const ItemRecordPtr& addRecord) {
    return storage.CanAdd(addRecord);
}

ItemRecordPtr ItemStorageController::AddItem(ItemStorage& storage, const ItemRecordPtr& addRecord, bool checkEmpty) {
    return storage.ProcessAddItem(addRecord, checkEmpty, false);
}

// Only the passed record's Count decides: with a Count of 5, discarding 5 is allowed and 6 is
// refused, even when other stacks hold more of the item.
bool ItemStorageController::CanDiscard(ItemStorage&, const ItemRecordPtr& record, std::int32_t count) {
    return record && count >= 0 && record->Count() >= count;
}

void ItemStorageController::Discard(ItemStorage& storage, const ItemRecordPtr& record, std::int32_t count,
                                    const ItemStorage::SortKey& sort) {
    // The missing item is only logged and the discard still runs. A null record skips the lookup,
    // because the predicate dereferences it.
    if (record && !storage.FilteredRecord([&](const ItemRecord& r) { return r.Id() == record->Id(); }))
        Engine::Debug::LogError("Cant Discard!", this);
    storage.Discard(record, count, sort);
}

bool ItemStorageController::CanSwap(const ItemRecordPtr& record1, const ItemRecordPtr& record2, ItemStorage* storage1,
                                    ItemStorage* storage2) {
    if (!record1 || !record2) return false;
    // The shared pointers keep a looked-up storage alive while the raw pointers below are in use.
    ItemStorageModel::StoragePtr found1 = storage1 ? nullptr : GetStorage(record1->HandlerId());
    ItemStorageModel::StoragePtr found2 = storage2 ? nullptr : GetStorage(record2->HandlerId());
    ItemStorage* s1 = storage1 ? storage1 : found1.get();
    ItemStorage* s2 = storage2 ? storage2 : found2.get();
    if (!s1 || !s2) return false;
    return Accepts(s1->AddFilter, record2) && Accepts(s1->SwapFilter, record1, record2) &&
           Accepts(s2->AddFilter, record1) && Accepts(s2->SwapFilter, record2, record1);
}

void ItemStorageController::Swap(const ItemRecordPtr& record1, const ItemRecordPtr& record2, ItemStorage* storage1,
                                 ItemStorage* storage2) {
    if (!record1 || !record2) return;
    ItemStorageModel::StoragePtr found1 = storage1 ? nullptr : GetStorage(record1->HandlerId());
    ItemStorageModel::StoragePtr found2 = storage2 ? nullptr : GetStorage(record2->HandlerId());
    ItemStorage* s1 = storage1 ? storage1 : found1.get();
    ItemStorage* s2 = storage2 ? storage2 : found2.get();
    if (!CanSwap(record1, record2, s1, s2)) return;
    // Records are equal when their ComplexId is, so both name the same row and there is nothing to
    // exchange.
    if (*record1 == *record2) return;  // one slot
    StorageTransaction::Run("Swap", [&] {
        // The work is done on the stored rows, since the passed records may be copies. If either
        // is gone, the exchange ends before anything is changed.
        const ItemRecordPtr a = s1->FindStored(record1);
        const ItemRecordPtr b = s2->FindStored(record2);
        if (!a || !b) return;
        // Both places are saved first because place() overwrites them. With a in storage 0 slot 2
        // and b in storage 5 slot 7, a ends at 5/7 and b at 0/2.
        const std::int32_t handlerA = a->HandlerId(), handlerB = b->HandlerId();
        const std::optional<std::int32_t> slotA = a->SlotId(), slotB = b->SlotId();
        auto place = [](const ItemRecordPtr& r, std::int32_t handler, std::optional<std::int32_t> slot) {
            r->SetHandlerId(handler);
            r->SetSlotId(slot);
        };
        try {
            // Both deletes run while the records still carry their old places, because a delete
            // finds its row by ComplexId. After the trade b belongs to s1 and a to s2, hence the
            // crossed inserts.
            s1->Delete(a);
            s2->Delete(b);
            place(a, handlerB, slotB);
            place(b, handlerA, slotA);
            s1->Insert(b);
            s2->Insert(a);
        } catch (...) {
            // The row objects were changed in memory, so they get their old places back before the
            // exception travels on to the transaction.
            place(a, handlerA, slotA);
            place(b, handlerB, slotB);
            throw;
        }
        // A caller's separate copy has to follow its row to the new place. When it is the stored
        // object itself, it has already moved.
        if (record1 != a) place(record1, handlerB, slotB);
        if (record2 != b) place(record2, handlerA, slotA);
    });
}

bool ItemStorageController::CanSplit(ItemStorage& storage, const ItemRecordPtr& record) {
    return storage.CanSplit(record);
}

ItemRecordPtr ItemStorageController::Split(ItemStorage& storage, const ItemRecordPtr& record, std::int32_t count) {
    return storage.Split(record, count);
}

void ItemStorageController::Move(ItemStorage& storage, const ItemRecordPtr& record, ItemStorage& targetStorage,
                                 std::optional<std::int32_t> index, bool checkEmpty) {
    storage.Move(record, targetStorage, index, checkEmpty);
}

}  // namespace Game::Inventory
