/*
 * Keeps the shared list of storages and answers lookups by walking it from the front, so the
 * earliest registered storage of a handler id wins. OnCreate has to run before storages can be
 * derived from the collection, and StateUpdated rebuilds the list from that collection.
 */
#include "Game/Core/Storage/ItemStorageModel.h"

#include <algorithm>
#include <map>

#include "engine/log/Debug.h"

namespace Game::Inventory {

void ItemStorageModel::OnCreate() {
    _data = std::make_shared<CollectionState<ItemRecord>>();
    ModelMono::OnCreate();
}

void ItemStorageModel::Initialize() { CreateStorages(); }

void ItemStorageModel::StateUpdated() {
    // Storages added through AddStorage are dropped here too; only the handler ids found in the
    // collection get a new one.
    _storages = {};
    CreateStorages();
}

void ItemStorageModel::CreateStorages() {
    if (!_data) return;
    std::map<std::int32_t, std::int32_t> groups;
    // The number of records becomes the limit of a new storage: handler ids 0, 0 and 5 give
    // storage 0 two slots and storage 5 one.
    for (const ItemRecordPtr& record : _data->Records()) ++groups[record->HandlerId()];
    for (const auto& [handlerId, count] : groups) GetOrCreateStorage(handlerId, count);
}

ItemStorageModel::StoragePtr ItemStorageModel::GetOrCreateStorage(std::int32_t handlerId, std::int32_t limit) {
    if (auto storage = GetStorage(handlerId)) return storage;
    auto storage = std::make_shared<ItemStorage>(handlerId, limit);
    _storages.push_back(storage);
    return storage;
}

ItemStorageModel::StoragePtr ItemStorageModel::GetStorage(std::int32_t handlerId) const {
    for (const StoragePtr& storage : _storages)
        if (storage->HandlerId() == handlerId) return storage;
    return nullptr;
}

ItemStorageModel::StoragePtr ItemStorageModel::GetStorage(const ItemRecordPtr& record) const {
    if (!record) return nullptr;
    // Every storage of a handler id shows the same rows: the first one answers for all.
    StoragePtr storage = GetStorage(record->HandlerId());
    if (!storage) return nullptr;
    return storage->FilteredRecord([&](const ItemRecord& r) { return r == *record; }) ? storage : nullptr;
}

void ItemStorageModel::AddStorage(const StoragePtr& storage) {
    if (!storage) {
        Engine::Debug::LogError("[ItemStorageModel] Try to add a null storage", this);
        return;
    }
    // Objects are compared, not handler ids, so a second storage with the same id is accepted and
    // stands behind the first in lookups.
    if (std::find(_storages.begin(), _storages.end(), storage) != _storages.end()) {
        Engine::Debug::LogError("Try to add Existing Storage", this);
        return;
    }
    _storages.push_back(storage);
}

// Removing a storage that is not registered changes nothing.
void ItemStorageModel::RemoveStorage(const StoragePtr& storage) { std::erase(_storages, storage); }

}  // namespace Game::Inventory
