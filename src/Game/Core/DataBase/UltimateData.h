#pragma once
// One property of one design item: the design database keeps item data as entity-attribute-value rows
// in the table "UltimateData". All rows of an item share its `Id`; `PropertyName` is the name of the
// record property the row fills (exact letter case); `Value` is invariant text, enums by member name,
// empty when the value is not set. The table has no primary key and is only read.
#include <cstdint>
#include <string>

#include "Game/Core/DataBase/SheetNameAttribute.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::SQLiteDatabase {

struct UltimateData {
    std::int32_t Id = 0;
    std::string PropertyName;
    std::string Value;

    UltimateData() = default;
    UltimateData(std::int32_t id, std::string propertyName, std::string value)
        : Id(id), PropertyName(std::move(propertyName)), Value(std::move(value)) {}

    // "Id: {0} ; Name: {1} ; Value: {2}"
    std::string ToString() const;
};

ENGINE_TYPE(UltimateData, "Patterns.Portable.SQLiteDatabase.UltimateData")
    .Attribute(SheetImporter::Importer::SheetNameAttribute("ItemBalance"))
    .Field("Id", &UltimateData::Id)
    .Field("PropertyName", &UltimateData::PropertyName)
    .Field("Value", &UltimateData::Value);

}  // namespace Patterns::Portable::SQLiteDatabase
