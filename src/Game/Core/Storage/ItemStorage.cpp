/*
 * Presents the rows of one handler in the shared item table as a storage, rereading the table on
 * each query instead of caching rows. Most public reads go through StorageTransaction::Guard, and
 * writes through Guard or Run. Where a write announces itself, its event is raised after the
 * database statement inside the same call, so a statement that throws raises nothing. Single-row
 * writes report the record, while list and whole-storage writes raise one OnStorageChanged.
 */
#include "Game/Core/Storage/ItemStorage.h"

#include <algorithm>
#include <utility>

#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/Storage/StorageTransaction.h"
#include "engine/log/Debug.h"

namespace Game::Inventory {

namespace {
const std::string kPrefix = "[ItemStorageModel] ";

bool HasNull(const std::vector<ItemRecordPtr>& records) {
    return std::any_of(records.begin(), records.end(), [](const ItemRecordPtr& r) { return !r; });
}
}  // namespace

ItemStorage::ItemStorage(std::int32_t handlerId, std::int32_t limit)
    : ItemStorage(handlerId, limit, nullptr, nullptr) {}

ItemStorage::ItemStorage(std::int32_t handlerId, std::int32_t limit, AddFilterFn addFilter, SwapFilterFn swapFilter)
    : AddFilter(std::move(addFilter)), SwapFilter(std::move(swapFilter)), handlerId_(handlerId), limit_(limit) {
    // Calling an empty std::function throws, so a missing filter is replaced by one that accepts
    // everything and callers can invoke either filter without a check.
    if (!AddFilter) AddFilter = [](const ItemRecordPtr&) { return true; };
    if (!SwapFilter) SwapFilter = [](const ItemRecordPtr&, const ItemRecordPtr&) { return true; };
}

// ---- reads

std::shared_ptr<Packages::SQLiteDatabase::DataService> ItemStorage::DataService() const {
    return Game::DataBase::DataBaseManager::GameDataBase();
}

// Has no Guard of its own: a database failure reaches the caller, which is what lets Run and Guard
// blocks abort on it. A null predicate keeps all rows of this handler, and the predicate never
// sees rows of another one.
ItemStorage::Rows ItemStorage::ReadRows(const std::function<bool(const ItemRecord&)>& predicate) const {
    auto table = StorageTransaction::GameDataBase()->Table<ItemRecord>();
    Rows rows;
    for (const ItemRecordPtr& r : *table)
        if (r && r->HandlerId() == handlerId_ && (!predicate || predicate(*r))) rows.push_back(r);
    return rows;
}

ItemStorage::Rows ItemStorage::ReadRows() const { return ReadRows(nullptr); }

ItemStorage::Rows ItemStorage::SafeRows(const char* what) const {
    Rows rows;
    // The list is assigned only once ReadRows has returned, so a read failing halfway leaves it
    // empty rather than partial. The result alone does not tell a failed read from an empty
    // storage.
    StorageTransaction::Guard(what, [&] { rows = ReadRows(); });
    return rows;
}

std::vector<ItemRecordPtr> ItemStorage::AllRecords() const { return SafeRows("Read"); }

std::int32_t ItemStorage::CountRows() const {
    std::int32_t count = 0;
    // Counts rows, that is stacks; a stack of 20 adds 1.
    for (const ItemRecordPtr& r : *StorageTransaction::GameDataBase()->Table<ItemRecord>())
        if (r && r->HandlerId() == handlerId_) ++count;
    return count;
}

std::int32_t ItemStorage::SlotsCount() const {
    std::int32_t count = 0;
    StorageTransaction::Guard("Read", [&] { count = CountRows(); });
    return count;
}

std::optional<std::int32_t> ItemStorage::MinimalEmptySlotId(const Rows& rows, std::int32_t limit) {
    // The answer is below rows + 1 whenever it lies below the limit, so a bitmap of that size serves
    // even for storages of 2147483647 slots.
    const std::size_t size = std::min<std::size_t>(static_cast<std::size_t>(std::max(limit, 0)), rows.size() + 1);
    // Slots 0, 1 and 3 with limit 10 give size 4, and index 2 is the first one unused. With limit
    // 2 the size is 2, both are taken and the result is nullopt.
    std::vector<bool> used(size, false);
    // Rows without a slot, or with one outside the bitmap, are passed over; they cannot occupy an
    // answer that is looked for inside it.
    for (const ItemRecordPtr& r : rows)
        if (auto slot = r->SlotId(); slot && *slot >= 0 && static_cast<std::size_t>(*slot) < size)
            used[static_cast<std::size_t>(*slot)] = true;
    for (std::size_t i = 0; i < size; ++i)
        if (!used[i]) return static_cast<std::int32_t>(i);
    return std::nullopt;
}

std::optional<std::int32_t> ItemStorage::MinimalEmptySlotId() const {
    return MinimalEmptySlotId(SafeRows("Read"), limit_);
}

ItemRecordPtr ItemStorage::operator[](std::int32_t slotId) const {
    // SlotId is optional, and an empty optional never equals a number, so stacks without a slot
    // are not found here.
    return FilteredRecord([slotId](const ItemRecord& r) { return r.SlotId() == slotId; });
}

std::vector<ItemRecordPtr> ItemStorage::FilteredRecords(const RecordPredicate& predicate) const {
    Rows rows;
    StorageTransaction::Guard("Read", [&] { rows = ReadRows(predicate); });
    return rows;
}

ItemRecordPtr ItemStorage::FilteredRecord(const RecordPredicate& predicate) const {
    // "First" means table order, not slot order. The predicate runs after the guarded read, so an
    // exception it throws reaches the caller, whereas in FilteredRecords it is thrown inside the
    // Guard.
    for (const ItemRecordPtr& r : SafeRows("Read"))
        if (!predicate || predicate(*r)) return r;
    return nullptr;
}

// Returns the table's own record for the one given, accepting the same object or an equal one
// whose Id and Count agree too. An outdated copy with Count 5 does not match a row now at 3: it
// logs the warning and gives null. The scan is not guarded here, so that is up to the caller.
ItemRecordPtr ItemStorage::FindStored(const ItemRecordPtr& record) const {
    if (!record) return nullptr;
    if (record->HandlerId() == handlerId_)
        for (const ItemRecordPtr& r : *StorageTransaction::GameDataBase()->Table<ItemRecord>())
            if (r && (r == record || (*r == *record && r->Id() == record->Id() && r->Count() == record->Count())))
                return r;
    Engine::Debug::LogWarning(kPrefix + "Not a stored stack of storage " + std::to_string(handlerId_) + ": " +
                              record->ToString());
    return nullptr;
}

// ---- events

void ItemStorage::RaiseUpdated(const ItemRecordPtr& record) {
    // The record is captured by shared pointer and stays alive until the event has run; the
    // storage is captured as a plain this and must still exist by then.
    StorageTransaction::Raise([this, record] { OnRecordUpdated.Raise(record); });
}

void ItemStorage::RaiseDeleted(const ItemRecordPtr& record) {
    StorageTransaction::Raise([this, record] { OnRecordDelete.Raise(record); });
}

void ItemStorage::RaiseChanged() {
    StorageTransaction::Raise([this] { OnStorageChanged.Raise(); });
}

// ---- writes

// One row statement, then its event; a null record is refused.
bool ItemStorage::WriteOne(const char* what, const ItemRecordPtr& record, bool deleted,
                           const std::function<void(Packages::SQLiteDatabase::DataService&)>& statement) {
    if (!record) {
        Engine::Debug::LogError(kPrefix + what + ": Null Data.");
        return false;
    }
    return StorageTransaction::Guard(what, [&] {
        // Must precede the raise: listeners such as the quick-slot bar reread the inventory on a
        // delete and would otherwise still find the removed stack.
        statement(*StorageTransaction::GameDataBase());
        if (deleted)
            RaiseDeleted(record);
        else
            RaiseUpdated(record);
    });
}

// The record's HandlerId is not compared with this storage's, so the caller has to pick the
// matching storage for the event to reach the right listeners.
bool ItemStorage::WriteRecord(const ItemRecordPtr& record) {
    return WriteOne("Write", record, false, [&](auto& db) { db.WriteSingle(record, true); });
}

bool ItemStorage::UpdateRecord(const ItemRecordPtr& record) {
    return WriteOne("Update", record, false, [&](auto& db) { db.UpdateSingle(record); });
}

bool ItemStorage::Delete(const ItemRecordPtr& recordToRemove) {
    return WriteOne("Delete", recordToRemove, true, [&](auto& db) { db.Delete(recordToRemove); });
}

bool ItemStorage::Insert(const std::vector<ItemRecordPtr>& records) {
    // The whole list is checked before the first write, so a null at the end does not leave
    // earlier records stored. An empty list passes and still raises OnStorageChanged.
    if (HasNull(records)) {
        Engine::Debug::LogError(kPrefix + "Cant write a list holding a null record; nothing written.");
        return false;
    }
    return StorageTransaction::Guard("Write", [&] {
        StorageTransaction::GameDataBase()->Write(records, true);
        RaiseChanged();
    });
}

bool ItemStorage::Delete(const std::vector<ItemRecordPtr>& records) {
    if (HasNull(records)) {
        Engine::Debug::LogError(kPrefix + "Cant delete a list holding a null record; nothing deleted.");
        return false;
    }
    return StorageTransaction::Run("Delete", [&] {
        StorageTransaction::GameDataBase()->Delete(records);
        // Listeners of OnRecordDelete hear nothing of a list delete; they have to follow
        // OnStorageChanged as well.
        RaiseChanged();
    });
}

bool ItemStorage::DeleteStorage() {
    return StorageTransaction::Run("DeleteStorage", [&] {
        StorageTransaction::GameDataBase()->Delete(ReadRows());
        RaiseChanged();
    });
}

bool ItemStorage::CopyStorage(std::int32_t handlerId) {
    // Needed because the return on a taken slot only leaves the lambda, which Guard cannot tell
    // from a completed copy.
    bool copied = false;
    StorageTransaction::Guard("CopyStorage", [&] {
        auto db = StorageTransaction::GameDataBase();
        Rows copies;
        for (const ItemRecordPtr& row : ReadRows()) {
            // The handler is changed on a copy, so the source rows keep theirs and remain in this
            // storage.
            auto copy = row->Copy();
            copy->SetHandlerId(handlerId);
            copies.push_back(std::move(copy));
        }
        // A copy onto a taken slot would replace (and lose) the stack there.
        for (const ItemRecordPtr& copy : copies)
            if (db->GetRecord<ItemRecord>([&](const ItemRecord& r) { return r == *copy; })) {
                Engine::Debug::LogError(kPrefix + "CopyStorage " + std::to_string(handlerId_) + " -> " +
                                        std::to_string(handlerId) + ": slot " + copy->ComplexId() +
                                        " is taken; nothing copied");
                return;
            }
        // An empty storage writes nothing yet counts as copied, so ReplaceStorage goes on and
        // succeeds too. No event is raised for the target storage.
        if (!copies.empty()) db->Write(copies, true);
        copied = true;
    });
    return copied;
}

bool ItemStorage::ReplaceStorage(std::int32_t targetHandlerId) {
    bool replaced = false;
    const bool ran = StorageTransaction::Run("ReplaceStorage", [&] {
        // Leaving before the delete keeps the source rows in place when the copy was refused.
        if (!CopyStorage(targetHandlerId)) return;
        StorageTransaction::GameDataBase()->Delete(ReadRows());
        RaiseChanged();
        replaced = true;
    });
    // Both are needed: Run can complete although the copy was refused, and replaced may already be
    // set when Run itself reports failure.
    return ran && replaced;
}

}  // namespace Game::Inventory
