#pragma once
// The storage registry's controller (a scene controller over ItemStorageModel): finds storages and
// exchanges two stored records between storages (Swap, which ItemStorage::Move uses).
//
// Instance() is set in the Inject step and reads null once the component is destroyed (a scene
// change). The storage operations of IItemStorageController behave as the storage's own, with the
// differences noted there; nothing calls them but Swap and CanSwap.
#include <cstdint>
#include <optional>

#include "Architecture/Core/Controller/ControllerMono.h"
#include "Game/Core/Storage/IItemStorageController.h"
#include "Game/Core/Storage/ItemStorageModel.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Inventory {

class ItemStorageController : public Architecture::Core::Controller::ControllerMono<ItemStorageModel>,
                              public IItemStorageController {
public:
    static ItemStorageController* Instance() { return instance_.Get(); }

    void Inject() override;
    void Initialize() override {}

    ItemStorageModel::StoragePtr GetStorage(const ItemRecordPtr& record) const;
    ItemStorageModel::StoragePtr GetStorage(std::int32_t id) const;

    bool CanAddItem(ItemStorage& storage, const ItemRecordPtr& addRecord) override;
    ItemRecordPtr AddItem(ItemStorage& storage, const ItemRecordPtr& addRecord, bool checkEmpty) override;
    // `count` >= 0 and the record's Count >= `count`.
    bool CanDiscard(ItemStorage& storage, const ItemRecordPtr& record, std::int32_t count) override;
    // Also logs "Cant Discard!" when the storage holds no stack of the item.
    void Discard(ItemStorage& storage, const ItemRecordPtr& record, std::int32_t count,
                 const ItemStorage::SortKey& sort) override;
    // Each storage's AddFilter on the incoming record, then its SwapFilter (own, incoming), storage 1
    // first; false when a storage is missing.
    bool CanSwap(const ItemRecordPtr& record1, const ItemRecordPtr& record2, ItemStorage* storage1,
                 ItemStorage* storage2) override;
    // Record 1 takes record 2's slot and handler id and the other way round (the passed records are
    // changed); both rows deleted, then both inserted, as one unit. Refused silently by CanSwap; a
    // record that is not stored in its storage is logged and changes nothing.
    void Swap(const ItemRecordPtr& record1, const ItemRecordPtr& record2, ItemStorage* storage1,
              ItemStorage* storage2) override;
    bool CanSplit(ItemStorage& storage, const ItemRecordPtr& record) override;
    ItemRecordPtr Split(ItemStorage& storage, const ItemRecordPtr& record, std::int32_t count) override;
    void Move(ItemStorage& storage, const ItemRecordPtr& record, ItemStorage& targetStorage,
              std::optional<std::int32_t> index, bool checkEmpty) override;

private:
    static inline Engine::Ref<ItemStorageController> instance_;
};

ENGINE_TYPE(ItemStorageController, "Game.Inventory.ItemStorageController")
    .Implements<Architecture::Core::Controller::IController>();

}  // namespace Game::Inventory
