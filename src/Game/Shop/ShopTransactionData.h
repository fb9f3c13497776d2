#pragma once
// A store purchase granted in the current save slot: one row of the game table "ShopTransactionData"
// per store transaction id, written in the same commit as the purchase's grant, so a purchase the
// store delivers again (its confirmation did not happen) is known and not granted twice.
#include <cstdint>
#include <string>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "engine/text/DateTime.h"
#include "engine/types/TypeRegistry.h"

struct ShopTransactionData {
    // The store's transaction id (never empty in the table).
    std::string TransactionId;
    // The shop item granted (ShopPivot::ShopId).
    std::int32_t ShopId = 0;
    // Game-clock time of the grant; stored as "yyyy-MM-dd HH:mm:ss".
    Engine::DateTime TransactionTime;

    bool operator==(const ShopTransactionData& other) const { return TransactionId == other.TransactionId; }
};

ENGINE_TYPE(ShopTransactionData, "ShopTransactionData")
    .Field("TransactionId", &ShopTransactionData::TransactionId)
    .With(Packages::SQLiteDatabase::PrimaryKeyAttribute{})
    .Field("ShopId", &ShopTransactionData::ShopId)
    .Field("TransactionTime", &ShopTransactionData::TransactionTime);
