#pragma once
// The storage operations of the registry's controller, each on a given storage.
#include <cstdint>
#include <optional>

#include "Game/Core/Storage/ItemStorage.h"

namespace Game::Inventory {

class IItemStorageController {
public:
    virtual ~IItemStorageController() = default;
    virtual bool CanAddItem(ItemStorage& storage, const ItemRecordPtr& addRecord) = 0;
    // What did not fit; raises no OnStorageChanged.
    virtual ItemRecordPtr AddItem(ItemStorage& storage, const ItemRecordPtr& addRecord, bool checkEmpty) = 0;
    virtual bool CanDiscard(ItemStorage& storage, const ItemRecordPtr& record, std::int32_t count) = 0;
    virtual void Discard(ItemStorage& storage, const ItemRecordPtr& record, std::int32_t count,
                         const ItemStorage::SortKey& sort) = 0;
    // A null storage is looked up by the record's handler id.
    virtual bool CanSwap(const ItemRecordPtr& record1, const ItemRecordPtr& record2, ItemStorage* storage1,
                         ItemStorage* storage2) = 0;
    virtual void Swap(const ItemRecordPtr& record1, const ItemRecordPtr& record2, ItemStorage* storage1,
                      ItemStorage* storage2) = 0;
    virtual bool CanSplit(ItemStorage& storage, const ItemRecordPtr& record) = 0;
    virtual ItemRecordPtr Split(ItemStorage& storage, const ItemRecordPtr& record, std::int32_t count) = 0;
    virtual void Move(ItemStorage& storage, const ItemRecordPtr& record, ItemStorage& targetStorage,
                      std::optional<std::int32_t> index, bool checkEmpty) = 0;
};

}  // namespace Game::Inventory
