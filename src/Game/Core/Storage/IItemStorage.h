#pragma once
// What every item container shows: its handler id, its number of slots and the stacks it holds.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game/Core/DataBase/Classes/ItemRecord.h"

namespace Game::Inventory {

using ItemRecord = Game::DataBase::Classes::ItemRecord;
using ItemRecordPtr = std::shared_ptr<ItemRecord>;

class IItemStorage {
public:
    virtual ~IItemStorage() = default;
    virtual std::int32_t HandlerId() const = 0;
    virtual std::int32_t Limit() const = 0;
    virtual std::vector<ItemRecordPtr> Records() const = 0;
    virtual std::int32_t RecordsCount() const = 0;
};

}  // namespace Game::Inventory
