#pragma once
// One grant line of a shop item (design table "ShopBalance"): a pack is the rows of one ShopId,
// applied in table order by ShopRewardsController.
#include <cstdint>
#include <string>

#include "engine/types/TypeRegistry.h"

struct ShopBalance {
    // The ShopPivot it belongs to (the daily-bonus days use 9000 + day).
    std::int32_t ShopId = 0;
    // The item granted by the item keys.
    std::string ItemName;
    // Count or amount granted.
    std::int32_t ItemCount = 0;
    // 0 on the first row marks a pack; in lootbox contents built for display, the result's weight.
    float Chance = 0.0f;
    // What to do with the row (ShopRewardsController's keys).
    std::string ShopKey;
};

ENGINE_TYPE(ShopBalance, "ShopBalance")
    .Field("ShopId", &ShopBalance::ShopId)
    .Field("ItemName", &ShopBalance::ItemName)
    .Field("ItemCount", &ShopBalance::ItemCount)
    .Field("Chance", &ShopBalance::Chance)
    .Field("ShopKey", &ShopBalance::ShopKey);
