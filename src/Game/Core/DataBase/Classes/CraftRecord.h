/*
 * Pairs a recipe id with one resource and its amount, so a recipe that needs three resources takes
 * three rows with the same RecepieId.
 */
#pragma once
// One ingredient of a recipe (design table "CraftTable").
#include <cstdint>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "Game/Core/DataBase/SheetNameAttribute.h"
#include "engine/types/TypeRegistry.h"

namespace Game::DataBase::Classes {

struct CraftRecord {
    std::int32_t RecepieId = 0;
    std::int32_t ResourceId = 0;
    std::int32_t ResourceCount = 0;
};

// The SQLite table and the import sheet are named by separate attributes, so a rename has to reach
// both.
ENGINE_TYPE(CraftRecord, "Game.DataBase.Classes.CraftRecord")
    .Attribute(Packages::SQLiteDatabase::TableAttribute{"CraftTable"})
    .Attribute(SheetImporter::Importer::SheetNameAttribute("CraftTable"))
    .Field("RecepieId", &CraftRecord::RecepieId)
    .Field("ResourceId", &CraftRecord::ResourceId)
    .Field("ResourceCount", &CraftRecord::ResourceCount);

}  // namespace Game::DataBase::Classes
