#pragma once
// What the player bought in the current save slot: one row of the game table "ShopHistoryData" per
// shop item bought. Rows are the same entry when their shop ids are (the table cache finds rows by
// equality).
#include <cstdint>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "engine/text/DateTime.h"
#include "engine/types/TypeRegistry.h"

struct ShopHistoryData {
    // The shop item bought (ShopPivot::ShopId).
    std::int32_t ShopId = 0;
    // Purchases of it so far in this slot.
    std::int32_t TransactionsCount = 0;
    // Game-clock time of the last purchase; stored as "yyyy-MM-dd HH:mm:ss".
    Engine::DateTime TransactionTime;

    bool operator==(const ShopHistoryData& other) const { return ShopId == other.ShopId; }
};

ENGINE_TYPE(ShopHistoryData, "ShopHistoryData")
    .Field("ShopId", &ShopHistoryData::ShopId)
    .With(Packages::SQLiteDatabase::PrimaryKeyAttribute{})
    .Field("TransactionsCount", &ShopHistoryData::TransactionsCount)
    .Field("TransactionTime", &ShopHistoryData::TransactionTime);
