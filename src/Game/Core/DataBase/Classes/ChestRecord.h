#pragma once
// Obsolete chest item record: an item record with a handler id of its own that hides the item
// record's one.
#include <cstdint>
#include <memory>
#include <string>

#include "Game/Core/DataBase/Classes/InventoryRecord.h"
#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "engine/types/TypeRegistry.h"

namespace Game::DataBase::Classes {

class ChestRecord : public ItemRecord {
public:
    std::int32_t HandlerId() const { return handlerId_; }
    void SetHandlerId(std::int32_t value) { handlerId_ = value; }

    // None for a missing record; else its name, id, count and durability with the given handler id.
    static std::shared_ptr<ChestRecord> FromInventoryRecord(const InventoryRecord* record, std::int32_t handlerId);

    // As for InventoryRecord: same ids add up counts into `first`, different ids throw.
    friend ChestRecord& operator+(ChestRecord& first, const ChestRecord& second);

    // "[InventoryDB_Record: ItemID={0}, name={1},  count={2}, durability={3}, handlerId = {4}"
    std::string ToString() const override;

private:
    std::int32_t handlerId_ = 0;
};

ENGINE_TYPE(ChestRecord, "Game.DataBase.Classes.ChestRecord").Base<ItemRecord>();

}  // namespace Game::DataBase::Classes
