#pragma once
// Moving rows of one storage into another (take all, put all, a loot container's take all), as one
// storage unit: every row is added on its own (Add: a row with a slot joins only a stack of its item
// at that slot, else opens the lowest free slot; AddStacking: it tops up any stack of its item first),
// and what did not fit stays with that same row. A row that went in whole leaves the source in one
// list delete (one OnStorageChanged), a row that went in in part keeps the count that did not fit, a
// row that did not go in stays unchanged. A failed write undoes the whole unit: nothing moved, nothing
// doubled.
#include <vector>

#include "Game/Core/Storage/ItemStorage.h"

namespace Game::Inventory {

class ItemStorageTransfer {
public:
    // `rows` are rows of `source`; false (logged) when the unit was undone.
    static bool MoveAll(ItemStorage& source, const std::vector<ItemRecordPtr>& rows, ItemStorage& target,
                        bool stacking);
};

}  // namespace Game::Inventory
