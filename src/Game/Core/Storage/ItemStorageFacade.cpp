/*
 * Binds one storage to a controller, so that callers can work on it without naming it in each
 * call. Every operation tests the controller handle first and then passes the storage on; the
 * storage itself is fixed at construction and never null afterwards.
 */
#include "Game/Core/Storage/ItemStorageFacade.h"

#include <stdexcept>

namespace Game::Inventory {

ItemStorageFacade::ItemStorageFacade(std::shared_ptr<ItemStorage> storage, IItemStorageController* controller)
    : storage_(std::move(storage)), controller_(controller) {
    // The member is tested because the parameter has been moved from by now. The other methods
    // rely on this check and dereference storage_ without one of their own.
    if (!storage_) throw std::invalid_argument("ItemStorageFacade: storage == null");
}

bool ItemStorageFacade::CanAddItem(const ItemRecordPtr& addRecord) {
    return controller_ && controller_->CanAddItem(*storage_, addRecord);
}

ItemRecordPtr ItemStorageFacade::AddItem(const ItemRecordPtr& addRecord, bool checkEmpty) {
    // Without a controller nothing is stored: the whole record comes back.
    return controller_ ? controller_->AddItem(*storage_, addRecord, checkEmpty) : addRecord;
}

bool ItemStorageFacade::CanDiscard(const ItemRecordPtr& record, std::int32_t count) {
    return controller_ && controller_->CanDiscard(*storage_, record, count);
}

void ItemStorageFacade::Discard(const ItemRecordPtr& record, std::int32_t count, const ItemStorage::SortKey& sort) {
    if (controller_) controller_->Discard(*storage_, record, count, sort);
}

bool ItemStorageFacade::CanSwap(const ItemRecordPtr& own, const ItemRecordPtr& other) {
    // The null second storage makes the controller look it up by the other record's handler id, so
    // that storage has to be registered.
    return controller_ && controller_->CanSwap(own, other, storage_.get(), nullptr);
}

void ItemStorageFacade::Swap(const ItemRecordPtr& own, const ItemRecordPtr& other) {
    if (controller_) controller_->Swap(own, other, storage_.get(), nullptr);
}

bool ItemStorageFacade::CanSplit(const ItemRecordPtr& record) {
    return controller_ && controller_->CanSplit(*storage_, record);
}

ItemRecordPtr ItemStorageFacade::Split(const ItemRecordPtr& record, std::int32_t count) {
    // Null stands both for a missing controller and for a split that the storage refused.
    return controller_ ? controller_->Split(*storage_, record, count) : nullptr;
}

void ItemStorageFacade::Move(const ItemRecordPtr& record, ItemStorage& targetStorage, std::optional<std::int32_t> index,
                             bool checkEmpty) {
    if (controller_) controller_->Move(*storage_, record, targetStorage, index, checkEmpty);
}

}  // namespace Game::Inventory
