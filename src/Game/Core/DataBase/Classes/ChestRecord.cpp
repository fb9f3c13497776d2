/*
 * Converts old inventory records to chest records, merges counts and formats the result. The
 * conversion carries over neither the equipped count nor the recovery time.
 */
#include "Game/Core/DataBase/Classes/ChestRecord.h"

#include <stdexcept>

namespace Game::DataBase::Classes {

std::shared_ptr<ChestRecord> ChestRecord::FromInventoryRecord(const InventoryRecord* record, std::int32_t handlerId) {
    if (!record) return nullptr;
    auto chest = std::make_shared<ChestRecord>();
    chest->SetName(record->Name);
    chest->SetId(record->Id);
    chest->SetCount(record->Count);
    chest->SetDurability(record->Durability);
    // The handler comes from the argument because an InventoryRecord has none.
    chest->SetHandlerId(handlerId);
    return chest;
}

ChestRecord& operator+(ChestRecord& first, const ChestRecord& second) {
    if (first.Id() != second.Id()) throw std::invalid_argument("Cant add Records with defferent id");
    // Reached once the ids match: counts 3 and 2 leave 5 in `first` and 2 in `second`.
    first.SetCount(first.Count() + second.Count());
    return first;
}

std::string ChestRecord::ToString() const {
    return "[InventoryDB_Record: ItemID=" + std::to_string(Id()) + ", name=" + Name() +
           ",  count=" + std::to_string(Count()) + ", durability=" + std::to_string(Durability()) +
           ", handlerId = " + std::to_string(handlerId_);
}

}  // namespace Game::DataBase::Classes
