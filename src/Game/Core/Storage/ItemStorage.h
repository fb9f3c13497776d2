#pragma once
// An item container as a view over the game table "ItemRecord" of the current slot: the rows whose
// HandlerId is this storage's. It keeps no items of its own; every read filters the cached table at
// the moment of the call (rows in the cache's order: an insert-or-replace moves a row to the end, an
// update keeps its place) and hands out the cached row objects themselves, so a caller that changes
// a returned record changes the cached table; only the writes below make a change durable (at the
// slot's next save). Every operation uses the database that is current at the call.
//
// Handler ids: 0 the inventory, 1 the equipment, 2 the inbox, 3 the hidden loot counters; any other
// id is the persistent id of the entity that owns the storage.
//
// Writes and failures (see StorageTransaction): a write whose statement fails leaves the cache and
// the file as they were, is logged, raises no event and answers false (or, for the adds, returns
// what is not stored). Operations that write several rows that belong together (Move, Split,
// DeleteStorage, Delete of a list, ReplaceStorage, the registry's Swap) are one unit: all of them or
// none, their events raised after the unit. Nothing handed to a storage is lost: an add returns what
// did not fit, and the caller keeps, spills or gives it back.
//
// Events are raised synchronously in subscription order; an exception of a subscriber reaches the
// caller and the rows written before it stay written. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "CommonCode/Packages/SQLiteDatabase/DataService.h"
#include "Game/Core/Storage/IItemStorage.h"
#include "engine/events/Event.h"

namespace Game::Inventory {

class ItemStorage : public IItemStorage {
public:
    static constexpr std::int32_t InventoryHandlerId = 0;
    static constexpr std::int32_t InboxHandlerId = 2;
    static constexpr std::int32_t DroppedItemsHandlerId = 3;

    // May this storage receive the record in an exchange.
    using AddFilterFn = std::function<bool(const ItemRecordPtr& record)>;
    // May these two be exchanged: (own record, incoming record).
    using SwapFilterFn = std::function<bool(const ItemRecordPtr& own, const ItemRecordPtr& incoming)>;
    using RecordPredicate = std::function<bool(const ItemRecord& record)>;
    // The ascending order key of Discard.
    using SortKey = std::function<int(const ItemRecord& record)>;

    // Both filters accept everything.
    ItemStorage(std::int32_t handlerId, std::int32_t limit);
    ItemStorage(std::int32_t handlerId, std::int32_t limit, AddFilterFn addFilter, SwapFilterFn swapFilter);
    ItemStorage(const ItemStorage&) = delete;
    ItemStorage& operator=(const ItemStorage&) = delete;

    std::int32_t HandlerId() const override { return handlerId_; }
    // Slot ids run from 0 to Limit() - 1.
    std::int32_t Limit() const override { return limit_; }
    // Rows are not touched; a new limit only affects later operations.
    void SetHandler(std::int32_t handlerId) { handlerId_ = handlerId; }
    void SetSize(std::int32_t limit) { limit_ = limit; }

    // An empty filter counts as accepting.
    AddFilterFn AddFilter;
    SwapFilterFn SwapFilter;

    Engine::Event<const ItemRecordPtr&> OnRecordDelete;   // after a row of this storage was deleted
    Engine::Event<const ItemRecordPtr&> OnRecordUpdated;  // after a row was written, changed or created
    Engine::Event<> OnStorageChanged;                     // after a bulk change

    // ---- reads (an unreadable table is logged and reads as empty)
    std::vector<ItemRecordPtr> AllRecords() const;
    std::vector<ItemRecordPtr> Records() const override { return AllRecords(); }
    // Occupied slots: every row of this storage, with or without a slot inside the limit.
    std::int32_t SlotsCount() const;
    std::int32_t RecordsCount() const override { return SlotsCount(); }
    bool HasEmptySlot() const { return SlotsCount() < limit_; }
    std::int32_t EmptyCount() const { return limit_ - SlotsCount(); }
    // The smallest slot id in 0 .. Limit() - 1 that no row occupies; none when all are occupied.
    std::optional<std::int32_t> MinimalEmptySlotId() const;
    // The first row whose SlotId is `slotId`, or null.
    ItemRecordPtr operator[](std::int32_t slotId) const;
    std::vector<ItemRecordPtr> FilteredRecords(const RecordPredicate& predicate) const;
    ItemRecordPtr FilteredRecord(const RecordPredicate& predicate) const;
    // The current slot's game database (null when none is open).
    std::shared_ptr<Packages::SQLiteDatabase::DataService> DataService() const;

    // ---- writes (true when written)
    // Insert-or-replace the record's row; OnRecordUpdated.
    bool WriteRecord(const ItemRecordPtr& record);
    bool Insert(const ItemRecordPtr& record) { return WriteRecord(record); }
    // Update the row with the record's ComplexId (a record without a row changes nothing and is
    // reported by the data service); OnRecordUpdated.
    bool UpdateRecord(const ItemRecordPtr& record);
    // Delete the row with the record's ComplexId; OnRecordDelete.
    bool Delete(const ItemRecordPtr& recordToRemove);
    // Insert-or-replace every record (rows already cached keep their place); OnStorageChanged once.
    bool Insert(const std::vector<ItemRecordPtr>& records);
    // One unit; OnStorageChanged once.
    bool Delete(const std::vector<ItemRecordPtr>& records);
    // Every row of this storage, one unit; OnStorageChanged once.
    bool DeleteStorage();
    // A copy of every row under `handlerId` (same slot, item, count, limit, durability); no event.
    // Refused (logged, nothing copied) when a copy would replace a row that is already there.
    bool CopyStorage(std::int32_t handlerId);
    // CopyStorage, then DeleteStorage, as one unit: a refused or failed copy deletes nothing.
    bool ReplaceStorage(std::int32_t targetHandlerId);
    void InvokeOnRecordDelete(const ItemRecordPtr& record) { OnRecordDelete.Raise(record); }
    void InvokeOnRecordUpdated(const ItemRecordPtr& record) { OnRecordUpdated.Raise(record); }

    // ---- items
    // Whether the record fits: only the first stack of the item with room counts, then whole free
    // slots (single-precision division, rounded up).
    bool CanAdd(const ItemRecordPtr& addRecord) const;
    // Each record tested alone against the current rows.
    bool CanAdd(const std::vector<ItemRecordPtr>& recordsToAdd) const;
    // What did not fit (null when all was stored). A record carrying a SlotId joins only a stack
    // of the item at that slot, else opens the lowest free slot; its overflow joins any stack.
    ItemRecordPtr Add(const ItemRecordPtr& recordToAdd);
    // As Add, stacking onto any stack of the item.
    ItemRecordPtr AddStacking(const ItemRecordPtr& recordToAdd);
    // The parts that did not fit, in input order (empty when all fitted); OnStorageChanged once.
    std::vector<ItemRecordPtr> Add(const std::vector<ItemRecordPtr>& recordsToAdd);
    std::vector<ItemRecordPtr> Add(std::span<const ItemRecordPtr> recordsToAdd);
    std::vector<ItemRecordPtr> AddStacking(const std::vector<ItemRecordPtr>& recordsToAdd);
    // Each record added on its own; the part of each that did not fit, at its input position (null
    // where all of it was stored); OnStorageChanged once. So a caller knows what every row kept.
    std::vector<ItemRecordPtr> AddEach(std::span<const ItemRecordPtr> recordsToAdd, bool autoStack);
    // The step under every add; the remainder, or null when all was stored. A record with a Count
    // below 1 or a SlotLimit below 1 stores nothing (a warning; the first gives null, the second
    // the record back).
    ItemRecordPtr ProcessAddItem(const ItemRecordPtr& addRecord, bool checkEmpty, bool autoStack);
    // Removes `count` of the record's item, the record's own slot first (or in ascending `sort`
    // order), over every stack; the number not removed. A record of another storage removes
    // nothing; a shortfall is logged; a negative count removes nothing.
    std::int32_t Discard(const ItemRecordPtr& record, std::int32_t count, const SortKey& sort = nullptr);
    // Moves one stored stack of this storage into slot `index` of `targetStorage` (this one or
    // another): onto an empty slot, onto a stack of the item with room (the rest stays in the old
    // slot), or exchanged with the occupant through the registry's Swap. A record that is not stored
    // here, or a slot outside the target's limit, is logged and changes nothing.
    void Move(const ItemRecordPtr& record, ItemStorage& targetStorage, std::optional<std::int32_t> index,
              bool checkEmpty);
    bool CanSplit(const ItemRecordPtr& record) const;
    // Splits `count` off a stored stack into the lowest free slot; the new stack, or null (also for a
    // count outside 1 .. Count - 1). The passed record's Count drops by `count`.
    ItemRecordPtr Split(const ItemRecordPtr& record, std::int32_t count);

    // The stored row of this storage that `record` names (same ComplexId, item and count), or null
    // with a warning. Operations that take a stack out of a storage work on it.
    ItemRecordPtr FindStored(const ItemRecordPtr& record) const;

private:
    using Rows = std::vector<ItemRecordPtr>;
    // The rows of this storage; throws on a database error.
    Rows ReadRows() const;
    Rows ReadRows(const std::function<bool(const ItemRecord&)>& predicate) const;
    // SlotsCount without building the list; throws on a database error.
    std::int32_t CountRows() const;
    static std::optional<std::int32_t> MinimalEmptySlotId(const Rows& rows, std::int32_t limit);
    // Reads for the public const reads: errors are logged, the result empty.
    Rows SafeRows(const char* what) const;
    void ProcessAdd(const ItemRecordPtr& addRecord, bool checkEmpty, bool autoStack, ItemRecordPtr& left);
    bool WriteOne(const char* what, const ItemRecordPtr& record, bool deleted,
                  const std::function<void(Packages::SQLiteDatabase::DataService&)>& statement);
    void RaiseUpdated(const ItemRecordPtr& record);
    void RaiseDeleted(const ItemRecordPtr& record);
    void RaiseChanged();
    std::vector<ItemRecordPtr> AddAll(std::span<const ItemRecordPtr> records, bool autoStack);

    std::int32_t handlerId_;
    std::int32_t limit_;
};

}  // namespace Game::Inventory
