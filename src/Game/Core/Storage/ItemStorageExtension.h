#pragma once
// Free-function forms of storage operations.
#include <cstdint>

#include "Game/Core/Storage/ItemStorage.h"

namespace Game::Inventory {

class ItemStorageExtension {
public:
    // storage.CopyStorage(handlerId): a copy of every row of the storage under `handlerId`.
    static bool CopyStorage(ItemStorage& storage, std::int32_t handlerId) { return storage.CopyStorage(handlerId); }
};

}  // namespace Game::Inventory
