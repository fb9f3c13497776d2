/*
 * Merges the counts of two old item records and formats a record as text.
 */
#include "Game/Core/DataBase/Classes/InventoryRecord.h"

#include <stdexcept>

namespace Game::DataBase::Classes {

InventoryRecord& operator+(InventoryRecord& first, const InventoryRecord& second) {
    // Checked before the count changes, so a mismatch leaves both records untouched; counts 4 and
    // 3 otherwise give 7 in `first`.
    if (first.Id != second.Id) throw std::invalid_argument("Cant add Records with defferent id");
    first.Count += second.Count;
    return first;
}

std::string InventoryRecord::ToString() const {
    return "[Id = " + std::to_string(Id) + ", Count = " + std::to_string(Count) +
           ", Durability = " + std::to_string(Durability) + ", Name = " + Name +
           ", RecoveryTime = " + RecoveryTime.ToString() + "]";
}

}  // namespace Game::DataBase::Classes
