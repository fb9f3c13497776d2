#pragma once
// A row of the table "SpawnIdComponent" read without its component: which template an entity stored
// under `GameId` was created from. The spawn system reads the table through it.
#include <cstdint>
#include <string>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Systems {

class SpawnIdData {
public:
    std::int32_t GameId = 0;
    std::string SpawnId;
};

ENGINE_TYPE(SpawnIdData, "Game.Core.Development.Systems.SpawnIdData")
    .Attribute(Packages::SQLiteDatabase::TableAttribute{"SpawnIdComponent"})
    .Field("GameId", &SpawnIdData::GameId)
    .With(Packages::SQLiteDatabase::PrimaryKeyAttribute{})
    .Field("SpawnId", &SpawnIdData::SpawnId);

}  // namespace Game::Core::Development::Systems
