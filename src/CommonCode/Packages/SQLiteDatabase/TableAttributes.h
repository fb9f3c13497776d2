#pragma once
// The mapper's markers under the data layer's names, for row-class registrations:
//   ENGINE_TYPE(ItemRow, "Game.ItemRow")
//       .Attribute(TableAttribute{"Items"})
//       .Field("Key", &ItemRow::Key).With(PrimaryKeyAttribute{})
//       .Field("Cache", &ItemRow::Cache).With(IgnoreAttribute{});
#include "engine/sql/TableMapping.h"

namespace Packages::SQLiteDatabase {

using Engine::Sql::DeclaredOnlyAttribute;
using Engine::Sql::IgnoreAttribute;
using Engine::Sql::NotNullAttribute;
using Engine::Sql::PrimaryKeyAttribute;
using Engine::Sql::TableAttribute;

}  // namespace Packages::SQLiteDatabase
