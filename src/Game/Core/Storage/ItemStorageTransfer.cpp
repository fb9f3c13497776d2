/*
 * Moves rows between two storages inside one StorageTransaction: the target takes what it can,
 * then the source is corrected to match.
 */
#include "Game/Core/Storage/ItemStorageTransfer.h"

#include <string>

#include "Game/Core/Storage/StorageTransaction.h"

namespace Game::Inventory {

bool ItemStorageTransfer::MoveAll(ItemStorage& source, const std::vector<ItemRecordPtr>& rows, ItemStorage& target,
                                  bool stacking) {
    if (rows.empty()) return true;
    return StorageTransaction::Run(
        "MoveAll " + std::to_string(source.HandlerId()) + " -> " + std::to_string(target.HandlerId()), [&] {
            // left runs parallel to rows: null means the row went in whole, otherwise it carries
            // the count that did not fit.
            const std::vector<ItemRecordPtr> left = target.AddEach(rows, stacking);
            std::vector<ItemRecordPtr> moved;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const ItemRecordPtr& row = rows[i];
                const ItemRecordPtr& rest = left[i];
                if (!rest) {
                    moved.push_back(row);
                    continue;
                }
                // Equal counts mean nothing went in. With 30 in the row and 12 left over, the
                // source row is written back with 12.
                if (rest->Count() == row->Count()) continue;
                row->SetCount(rest->Count());
                if (!source.UpdateRecord(row)) throw StorageTransaction::Abort("a remainder was not written back");
            }
            if (!moved.empty() && !source.Delete(moved))
                throw StorageTransaction::Abort("the moved rows were not deleted");
        });
}

}  // namespace Game::Inventory
