// ItemStorage: adding with stacking, the fit test, discarding, moving and splitting.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "Game/Core/Storage/ItemStorage.h"
#include "Game/Core/Storage/ItemStorageController.h"
#include "Game/Core/Storage/StorageTransaction.h"
#include "Services/ConcreteServices/ApplicationLogger/GameException.h"
#include "engine/log/Debug.h"

namespace Game::Inventory {

namespace {
const std::string kPrefix = "[ItemStorageModel] ";
}

// ---- adding

void ItemStorage::ProcessAdd(const ItemRecordPtr& addRecord, bool checkEmpty, bool autoStack, ItemRecordPtr& left) {
    auto db = StorageTransaction::GameDataBase();
    ItemRecordPtr current = addRecord;
    while (current) {
        // Until a write succeeds, the whole current record counts as not stored, so an early
        // return or a failed statement leaves the right remainder in `left`.
        left = current;
        // The rows are read again on each round because the previous round may have filled a stack
        // or taken a slot.
        const Rows rows = ReadRows();
        // A stack to join: same item with room judged by the incoming limit (and by its own, so a
        // stored stack with a smaller limit is never picked without taking anything).
        ItemRecordPtr target;
        const bool bySlot = current->SlotId().has_value() && !autoStack;
        for (const ItemRecordPtr& r : rows) {
            if (r->Id() != current->Id() || r->Count() >= current->SlotLimit() || r->Count() >= r->SlotLimit())
                continue;
            if (bySlot && r->SlotId() != current->SlotId()) continue;
            target = r;
            break;
        }
        ItemRecordPtr row;
        // The sum is kept in 64 bits, since two large 32-bit counts could overflow when added.
        std::int64_t count = current->Count();
        if (target) {
            // The change is made on a copy, so a failed update leaves the cached row as it was.
            row = target->Copy();
            count += target->Count();
        } else {
            // No stack can be joined and no new one may be opened: the caller gets the current
            // record back through `left`.
            if (static_cast<std::int64_t>(rows.size()) >= limit_ || !checkEmpty) return;
            const auto slot = MinimalEmptySlotId(rows, limit_);
            if (!slot) return;
            row = current->Copy();
            row->SetHandlerId(handlerId_);
            row->SetSlotId(slot);
        }
        ItemRecordPtr remainder;
        // With a limit of 20, a stack of 15 and 12 incoming, the count is 27: the row is written
        // with 20 and a remainder of 7 goes on. For a joined stack the limit is the stored row's,
        // not the incoming record's.
        if (count > row->SlotLimit()) {
            remainder = current->Copy();
            remainder->SetCount(static_cast<std::int32_t>(count - row->SlotLimit()));
            // Without a slot the remainder is no longer tied to one position, so bySlot is false
            // in the next round and any stack of the item can take it.
            remainder->SetSlotId(std::nullopt);
            count = row->SlotLimit();
        }
        row->SetCount(static_cast<std::int32_t>(count));
        if (target)
            db->UpdateSingle(row);
        else
            db->WriteSingle(row, true);
        // Moved on only after the write, and before the event, so that `left` already matches the
        // table when subscribers run.
        left = remainder;
        RaiseUpdated(row);
        // A remainder gets another round only if new slots may be used and the row count is below
        // the limit; otherwise it stays in `left`.
        if (!remainder || !checkEmpty || CountRows() >= limit_) return;
        current = remainder;
    }
}

ItemRecordPtr ItemStorage::ProcessAddItem(const ItemRecordPtr& addRecord, bool checkEmpty, bool autoStack) {
    if (!addRecord) {
        Engine::Debug::LogError(kPrefix + "Cant add. Null Data.");
        return nullptr;
    }
    if (addRecord->Count() < 1) {
        Engine::Debug::LogWarning(kPrefix + "Cant add a count below 1; nothing stored: " + addRecord->ToString());
        return nullptr;
    }
    // ProcessAdd relies on this: with a limit of 0 each round would write a row of 0 and carry the
    // whole count on, filling the free slots with empty rows.
    if (addRecord->SlotLimit() < 1) {
        Engine::Debug::LogWarning(kPrefix + "Cant add a stack limit below 1; nothing stored: " + addRecord->ToString());
        return addRecord;
    }
    // Starts as the whole record, so a failure before the first round reports everything as not
    // stored.
    ItemRecordPtr left = addRecord;
    StorageTransaction::Guard("Add", [&] { ProcessAdd(addRecord, checkEmpty, autoStack, left); });
    return left;
}

ItemRecordPtr ItemStorage::Add(const ItemRecordPtr& recordToAdd) {
    auto left = ProcessAddItem(recordToAdd, true, false);
    RaiseChanged();
    return left;
}

ItemRecordPtr ItemStorage::AddStacking(const ItemRecordPtr& recordToAdd) {
    auto left = ProcessAddItem(recordToAdd, true, true);
    RaiseChanged();
    return left;
}

std::vector<ItemRecordPtr> ItemStorage::AddEach(std::span<const ItemRecordPtr> records, bool autoStack) {
    std::vector<ItemRecordPtr> left;
    left.reserve(records.size());
    // Each record has its own Guard and sees the rows the earlier ones wrote. Pushing exactly one
    // result per record, null included, keeps the positions aligned with the input.
    for (const ItemRecordPtr& record : records) left.push_back(ProcessAddItem(record, true, autoStack));
    RaiseChanged();
    return left;
}

std::vector<ItemRecordPtr> ItemStorage::AddAll(std::span<const ItemRecordPtr> records, bool autoStack) {
    std::vector<ItemRecordPtr> left = AddEach(records, autoStack);
    // Dropping the nulls gives up the positions but keeps the input order.
    std::erase(left, nullptr);
    return left;
}

std::vector<ItemRecordPtr> ItemStorage::Add(const std::vector<ItemRecordPtr>& recordsToAdd) {
    return AddAll(recordsToAdd, false);
}

std::vector<ItemRecordPtr> ItemStorage::Add(std::span<const ItemRecordPtr> recordsToAdd) {
    return AddAll(recordsToAdd, false);
}

std::vector<ItemRecordPtr> ItemStorage::AddStacking(const std::vector<ItemRecordPtr>& recordsToAdd) {
    return AddAll(recordsToAdd, true);
}

bool ItemStorage::CanAdd(const ItemRecordPtr& addRecord) const {
    if (!addRecord || addRecord->SlotLimit() < 1) return false;
    const Rows rows = SafeRows("CanAdd");
    std::int64_t toPlace = addRecord->Count();
    for (const ItemRecordPtr& r : rows)
        if (r->Id() == addRecord->Id() && r->Count() < addRecord->SlotLimit()) {
            // Subtracts the room in that stack. Adding 25 with a limit of 20 to a stack of 15
            // leaves 25 + 15 - 20 = 20 to place, which needs one free slot.
            toPlace += static_cast<std::int64_t>(r->Count()) - addRecord->SlotLimit();
            break;
        }
    if (toPlace <= 0) return true;
    const float stacks = std::ceil(static_cast<float>(toPlace) / static_cast<float>(addRecord->SlotLimit()));
    // A storage holding more rows than its limit gives a negative number of free slots, which
    // refuses whatever still needs a slot.
    return static_cast<double>(stacks) <= static_cast<double>(limit_) - static_cast<double>(rows.size());
}

bool ItemStorage::CanAdd(const std::vector<ItemRecordPtr>& recordsToAdd) const {
    return std::all_of(recordsToAdd.begin(), recordsToAdd.end(), [this](const ItemRecordPtr& r) { return CanAdd(r); });
}

// ---- discarding

std::int32_t ItemStorage::Discard(const ItemRecordPtr& record, std::int32_t count, const SortKey& sort) {
    // Tested before the null check, so discarding nothing succeeds silently even without a record.
    if (count == 0) return 0;
    if (!record) {
        Engine::Debug::LogError(kPrefix + "Cant Discard! Null Data.");
        return count;
    }
    if (count < 0) {
        Engine::Debug::LogWarning(kPrefix + "Cant discard a count below 0: " + std::to_string(count));
        return count;
    }
    // The exception object only shapes the log entry. It is not thrown, and the caller sees the
    // full count as not removed.
    if (record->HandlerId() != handlerId_) {
        Services::ConcreteServices::GameException error("Trying discard from other source");
        error.SetSource("this: " + std::to_string(handlerId_) + " from: " + std::to_string(record->HandlerId()));
        Engine::Debug::LogException(error.ToString(), Services::ConcreteServices::GameException::FullTypeName);
        return count;
    }
    std::int32_t left = count;
    const bool ok = StorageTransaction::Guard("Discard", [&] {
        auto db = StorageTransaction::GameDataBase();
        Rows rows = ReadRows([&](const ItemRecord& r) { return r.Id() == record->Id(); });
        // Both orderings are stable, so rows that tie keep the cache's order. Without a sort key
        // only the row in the record's own slot is brought forward.
        if (sort)
            std::stable_sort(rows.begin(), rows.end(),
                             [&](const ItemRecordPtr& a, const ItemRecordPtr& b) { return sort(*a) < sort(*b); });
        else
            std::stable_partition(rows.begin(), rows.end(),
                                  [&](const ItemRecordPtr& r) { return r->SlotId() == record->SlotId(); });
        if (record->Count() == 0) Engine::Debug::LogError("Cant Discard!");
        for (const ItemRecordPtr& row : rows) {
            const std::int32_t before = row->Count();
            // To remove 7 from stacks of 5 and 4, the first gives 5 and is deleted, the second
            // gives 2 and keeps 2. The lower bound of 0 stops a stored negative count from raising
            // `left`; such a row is deleted below.
            const std::int32_t take = std::max(0, std::min(left, before));
            row->SetCount(before - take);
            try {
                if (row->Count() <= 0)
                    db->Delete(row);
                else
                    db->UpdateSingle(row);
            } catch (...) {
                // The row is the cached object and was changed before the statement, so its count
                // is put back when the statement fails.
                row->SetCount(before);
                throw;
            }
            left -= take;
            if (row->Count() <= 0)
                RaiseDeleted(row);
            else
                RaiseUpdated(row);
        }
    });
    // A shortfall is reported only when the unit succeeded, because after a failed write `left`
    // says nothing about missing items.
    if (ok && left > 0)
        Engine::Debug::LogWarning(kPrefix + "Discard of " + std::to_string(count) + " " + record->Name() + " from " +
                                  std::to_string(handlerId_) + ": " + std::to_string(left) + " were not there");
    return left;
}

// ---- moving

void ItemStorage::Move(const ItemRecordPtr& record, ItemStorage& targetStorage, std::optional<std::int32_t> index,
                       bool checkEmpty) {
    if (!record) {
        Engine::Debug::LogWarning(kPrefix + "Try To Add Null");
        return;
    }
    if (!index) {
        Engine::Debug::LogWarning(kPrefix + "index == -1");
        return;
    }
    if (*index < 0 || *index >= targetStorage.Limit()) {
        Engine::Debug::LogWarning(kPrefix + "Move to slot " + std::to_string(*index) + " outside storage " +
                                  std::to_string(targetStorage.HandlerId()) + " of " +
                                  std::to_string(targetStorage.Limit()) + " slots");
        return;
    }
    StorageTransaction::Run("Move", [&] {
        auto db = StorageTransaction::GameDataBase();
        const ItemRecordPtr stored = FindStored(record);
        if (!stored) return;
        if (targetStorage.HandlerId() == handlerId_ && stored->SlotId() == index) return;
        // The stack travels as a copy, so `stored` keeps the old slot that a rest may have to
        // return to.
        const ItemRecordPtr moving = stored->Copy();
        const Rows occupants = targetStorage.ReadRows([&](const ItemRecord& r) { return r.SlotId() == index; });
        const ItemRecordPtr occupant = occupants.empty() ? nullptr : occupants.front();

        // A different item, or a stack already at its own limit, cannot be joined and trades
        // places with the moving stack instead.
        if (occupant && (occupant->Id() != moving->Id() || occupant->Count() >= occupant->SlotLimit())) {
            ItemStorageController* controller = ItemStorageController::Instance();
            if (!controller) {
                Engine::Debug::LogError(kPrefix + "No storage registry to exchange the stacks");
                return;
            }
            // With null storages the registry finds both by the records' handler ids, so this
            // storage and the target have to be registered for the exchange to happen.
            controller->Swap(occupant->Copy(), moving, nullptr, nullptr);
            return;
        }
        // The old row goes first, so the same items are never stored twice and the old slot is
        // free if a rest comes back to it.
        db->Delete(stored);
        RaiseDeleted(stored);
        moving->SetSlotId(index);
        if (!occupant) {
            moving->SetHandlerId(targetStorage.HandlerId());
            targetStorage.WriteRecord(moving);
            return;
        }
        // The moving record carries the target slot, so without auto-stacking it joins exactly the
        // occupant. Moving 12 onto 15 of 20 fills that stack and leaves 7; with checkEmpty those 7
        // are first offered to the target's other stacks and free slots.
        ItemRecordPtr rest = targetStorage.ProcessAddItem(moving, checkEmpty, false);
        if (!rest) return;
        // The handler id was changed only in the empty-slot branch, so the rest still names this
        // storage and needs just its old slot back.
        rest->SetSlotId(stored->SlotId());
        // In a move within one storage the overflow may have opened the slot that was just freed.
        // Writing the rest there would replace that row, so the whole move is given up instead.
        if (!ReadRows([&](const ItemRecord& r) { return r == *rest; }).empty())
            throw StorageTransaction::Abort("the old slot " + rest->ComplexId() + " was taken for the rest");
        WriteRecord(rest);
    });
}

// ---- splitting

bool ItemStorage::CanSplit(const ItemRecordPtr& record) const {
    // Two is the least that leaves one item on each side. Rows without a slot inside the limit
    // count as well, so a split can be refused while a slot id is still unused.
    return record && record->Count() >= 2 && SlotsCount() < limit_;
}

ItemRecordPtr ItemStorage::Split(const ItemRecordPtr& record, std::int32_t count) {
    if (!record || record->Count() <= 1 || SlotsCount() >= limit_) return nullptr;
    if (count < 1 || count > record->Count() - 1) {
        Engine::Debug::LogWarning(kPrefix + "Cant split " + std::to_string(count) + " off a stack of " +
                                  std::to_string(record->Count()));
        return nullptr;
    }
    ItemRecordPtr result;
    const bool ran = StorageTransaction::Run("Split", [&] {
        auto db = StorageTransaction::GameDataBase();
        const ItemRecordPtr stored = FindStored(record);
        if (!stored) return;
        const auto slot = MinimalEmptySlotId(ReadRows(), limit_);
        if (!slot) return;
        auto fresh = stored->Copy();
        fresh->SetCount(count);
        fresh->SetSlotId(slot);
        // Splitting 4 off a stack of 10 leaves 6 in the old slot and puts 4 in the new one. The
        // cached row is changed directly, so its old count is kept for the failure path.
        const std::int32_t before = stored->Count();
        stored->SetCount(before - count);
        try {
            db->UpdateSingle(stored);
            db->WriteSingle(fresh, true);
        } catch (...) {
            stored->SetCount(before);
            throw;
        }
        // The passed record may be a separate copy; it takes the reduced count only after both
        // writes have succeeded.
        record->SetCount(stored->Count());
        RaiseUpdated(stored);
        RaiseUpdated(fresh);
        result = fresh;
    });
    // The new stack is handed out only if the whole unit went through, even when `result` was
    // already set.
    return ran ? result : nullptr;
}

}  // namespace Game::Inventory
