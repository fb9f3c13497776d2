#pragma once
// The registry of the live item storages of the game scene, in registration order. Owners create
// their storage and register it (AddStorage), or let the registry create it (GetOrCreateStorage).
// A scene model: it lives with the game scene, and a new game scene starts with an empty registry.
//
// The collection `_data` is the model's state of records; nothing fills it, so initialization
// registers no storage of its own.
#include <cstdint>
#include <memory>
#include <vector>

#include "Architecture/Core/Model/ModelMono.h"
#include "Game/Core/Storage/CollectionState.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Inventory {

class ItemStorageModel : public Architecture::Core::Model::ModelMono {
public:
    using StoragePtr = std::shared_ptr<ItemStorage>;

    // The first storage of the handler id; else a new one (`limit` slots, accepting filters),
    // registered. An existing storage keeps its own limit.
    StoragePtr GetOrCreateStorage(std::int32_t handlerId, std::int32_t limit);
    // The first storage of the handler id, or null.
    StoragePtr GetStorage(std::int32_t handlerId) const;
    // The storage whose rows hold a record equal to `record` (same ComplexId), or null.
    StoragePtr GetStorage(const ItemRecordPtr& record) const;
    // The same object twice is refused with "Try to add Existing Storage".
    void AddStorage(const StoragePtr& storage);
    void RemoveStorage(const StoragePtr& storage);
    // A new empty list, then the storages of the collection's records.
    void StateUpdated();

    const std::vector<StoragePtr>& Storages() const { return _storages; }
    CollectionState<ItemRecord>* Data() const { return _data.get(); }

    void OnCreate() override;
    void Initialize() override;

private:
    // One storage per handler id of the collection's records.
    void CreateStorages();

    std::vector<StoragePtr> _storages;
    std::shared_ptr<CollectionState<ItemRecord>> _data;
};

ENGINE_TYPE(ItemStorageModel, "Game.Inventory.ItemStorageModel").Base<Architecture::Core::Model::ModelMono>();

}  // namespace Game::Inventory
