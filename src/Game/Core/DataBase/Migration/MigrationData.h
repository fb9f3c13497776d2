#pragma once
// One migration rule of a row class: rows whose property `PropertyName` holds `SourceValue` get
// `TargetValue`. As a row of the game table "MigrationData" only `Id` is stored: the ids of the
// rules already applied.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "engine/types/TypeRegistry.h"

namespace Game::DataBase {

struct MigrationData {
    MigrationData() = default;
    MigrationData(std::int32_t id, std::type_index classType, std::type_index propertyType, std::string propertyName,
                  std::string sourceValue, std::string targetValue)
        : Id(id),
          ClassType(classType),
          PropertyName(std::move(propertyName)),
          PropertyType(propertyType),
          SourceValue(std::move(sourceValue)),
          TargetValue(std::move(targetValue)) {}

    std::int32_t Id = 0;

    // Not stored.
    std::optional<std::type_index> ClassType;
    std::string PropertyName;
    std::optional<std::type_index> PropertyType;
    std::string SourceValue;
    std::string TargetValue;

    bool operator==(const MigrationData& other) const { return Id == other.Id; }
    std::int32_t GetHashCode() const { return Id; }
    std::string ToString() const { return "MigrationData " + std::to_string(Id); }
};

ENGINE_TYPE(MigrationData, "Game.DataBase.MigrationData")
    .Field("Id", &MigrationData::Id)
    .With(Packages::SQLiteDatabase::PrimaryKeyAttribute{});

}  // namespace Game::DataBase
