#pragma once
// One drop of a world object or creature (design table "SourceDrop"): item name, count and chance.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "Game/Core/DataBase/Classes/DropItem.h"
#include "Game/Core/DataBase/Classes/InventoryRecord.h"
#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "Game/Core/DataBase/SheetNameAttribute.h"
#include "Game/Drop/PairInvenyoryRecordRate.h"
#include "engine/types/TypeRegistry.h"

namespace Game::DataBase::Classes {

struct DropBalance {
    std::string SourceName;  // the world object or creature that drops
    std::string DropName;    // the item's name
    std::int32_t Count = 0;
    float DropChance = 0.0f;

    // Id from the item name, name, count and chance.
    DropItem ToDropItem() const;
    // Obsolete conversions.
    std::shared_ptr<ItemRecord> ToItemRecord() const;
    std::shared_ptr<InventoryRecord> ToInventoryRecord() const;
    static std::vector<Game::Drop::PairInvenyoryRecordRate> ToInventoryRecord(
        const std::vector<std::shared_ptr<DropBalance>>& drops);
};

ENGINE_TYPE(DropBalance, "Game.DataBase.Classes.DropBalance")
    .Attribute(Packages::SQLiteDatabase::TableAttribute{"SourceDrop"})
    .Attribute(SheetImporter::Importer::SheetNameAttribute("DropBalance"))
    .Field("SourceName", &DropBalance::SourceName)
    .Field("DropName", &DropBalance::DropName)
    .Field("Count", &DropBalance::Count)
    .Field("DropChance", &DropBalance::DropChance);

}  // namespace Game::DataBase::Classes
