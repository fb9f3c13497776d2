#pragma once
// Obsolete item record of the first save format; kept for the conversions that still name it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/DateTime.h"
#include "engine/types/TypeRegistry.h"

namespace Game::DataBase::Classes {

class InventoryRecord {
public:
    std::int32_t Id = 0;
    std::string Name;
    std::int32_t Count = 0;
    std::int32_t EquipedCount = 0;
    std::int32_t Durability = 0;
    Engine::DateTime RecoveryTime;

    virtual ~InventoryRecord() = default;

    std::shared_ptr<InventoryRecord> Copy() const { return std::make_shared<InventoryRecord>(*this); }
    static std::shared_ptr<InventoryRecord> Copy(const InventoryRecord& record) { return record.Copy(); }
    void OnValidate() {}

    // Adds `second`'s count to `first` and answers `first`; records of different ids throw
    // std::invalid_argument("Cant add Records with defferent id") and change nothing.
    friend InventoryRecord& operator+(InventoryRecord& first, const InventoryRecord& second);

    // "[Id = {0}, Count = {1}, Durability = {2}, Name = {3}, RecoveryTime = {4}]"
    virtual std::string ToString() const;
};

ENGINE_TYPE(InventoryRecord, "Game.DataBase.Classes.InventoryRecord")
    .Field("Id", &InventoryRecord::Id)
    .Field("Name", &InventoryRecord::Name)
    .Field("Count", &InventoryRecord::Count)
    .Field("EquipedCount", &InventoryRecord::EquipedCount)
    .Field("Durability", &InventoryRecord::Durability)
    .Field("RecoveryTime", &InventoryRecord::RecoveryTime);

}  // namespace Game::DataBase::Classes
