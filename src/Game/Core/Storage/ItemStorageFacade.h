#pragma once
// One storage paired with a storage controller: the storage's numbers and records, and the
// controller's operations applied to this storage. The controller is held by a handle: once it is
// destroyed the operations do nothing (and answer false or null).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Game/Core/Storage/IItemStorageController.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/core/Ref.h"

namespace Game::Inventory {

class ItemStorageFacade : public IItemStorage {
public:
    ItemStorageFacade(std::shared_ptr<ItemStorage> storage, IItemStorageController* controller);

    std::int32_t HandlerId() const override { return storage_->HandlerId(); }
    std::int32_t Limit() const override { return storage_->Limit(); }
    std::vector<ItemRecordPtr> Records() const override { return storage_->Records(); }
    std::int32_t RecordsCount() const override { return storage_->SlotsCount(); }

    bool CanAddItem(const ItemRecordPtr& addRecord);
    ItemRecordPtr AddItem(const ItemRecordPtr& addRecord, bool checkEmpty);
    bool CanDiscard(const ItemRecordPtr& record, std::int32_t count);
    void Discard(const ItemRecordPtr& record, std::int32_t count, const ItemStorage::SortKey& sort = nullptr);
    // This storage is the first one; the other record's storage is looked up by its handler id.
    bool CanSwap(const ItemRecordPtr& own, const ItemRecordPtr& other);
    void Swap(const ItemRecordPtr& own, const ItemRecordPtr& other);
    bool CanSplit(const ItemRecordPtr& record);
    ItemRecordPtr Split(const ItemRecordPtr& record, std::int32_t count);
    void Move(const ItemRecordPtr& record, ItemStorage& targetStorage, std::optional<std::int32_t> index,
              bool checkEmpty);

    const std::shared_ptr<ItemStorage>& Storage() const { return storage_; }

private:
    std::shared_ptr<ItemStorage> storage_;
    Engine::Ref<IItemStorageController> controller_;
};

}  // namespace Game::Inventory
