#pragma once
// One result of a recipe (design table "CraftPivot"). As a comparer, pivots of one recipe are equal.
#include <cstdint>
#include <string>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "Game/Core/DataBase/SheetNameAttribute.h"
#include "engine/types/TypeRegistry.h"

namespace Game::DataBase::Classes {

struct CraftPivot {
    std::int32_t RecepieId = 0;
    std::int32_t PlayerLevel = 0;
    std::int32_t WorkbenchType = 0;
    std::int32_t WorkbenchLevel = 0;
    float Time = 0.0f;  // crafting time of one result, seconds
    std::int32_t ResultId = 0;
    std::int32_t ResultCount = 0;
    float ResultChance = 0.0f;

    CraftPivot() = default;
    CraftPivot(std::int32_t resultId, std::int32_t resultCount) : ResultId(resultId), ResultCount(resultCount) {}

    // The comparer: equal by recipe, hashed by recipe. The table cache keeps comparing rows by identity.
    bool Equals(const CraftPivot& x, const CraftPivot& y) const { return x.RecepieId == y.RecepieId; }
    std::int32_t GetHashCode(const CraftPivot& pivot) const { return pivot.RecepieId; }

    // "[ RecepieId : {0}, ResultId {1}]"
    std::string ToString() const {
        return "[ RecepieId : " + std::to_string(RecepieId) + ", ResultId " + std::to_string(ResultId) + "]";
    }
};

ENGINE_TYPE(CraftPivot, "Game.DataBase.Classes.CraftPivot")
    .Attribute(SheetImporter::Importer::SheetNameAttribute("CraftPivot"))
    .Field("RecepieId", &CraftPivot::RecepieId)
    .Field("PlayerLevel", &CraftPivot::PlayerLevel)
    .Field("WorkbenchType", &CraftPivot::WorkbenchType)
    .Field("WorkbenchLevel", &CraftPivot::WorkbenchLevel)
    .Field("Time", &CraftPivot::Time)
    .Field("ResultId", &CraftPivot::ResultId)
    .Field("ResultCount", &CraftPivot::ResultCount)
    .Field("ResultChance", &CraftPivot::ResultChance);

}  // namespace Game::DataBase::Classes
