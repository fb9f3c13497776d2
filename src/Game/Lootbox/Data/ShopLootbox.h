#pragma once
// One row of the design table "ShopLootbox": one possible result of the shop box `ItemId`. All rows of
// one ItemId together make that box; its name is the first row's.
#include <cstdint>
#include <string>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "engine/types/TypeRegistry.h"

namespace Game {

struct ShopLootbox {
    std::int32_t ItemId = 0;
    std::string Name;
    std::int32_t ResultId = 0;
    std::int32_t ItemCount = 0;
    float Weight = 0.0f;
};

ENGINE_TYPE(ShopLootbox, "Game.ShopLootbox")
    .Attribute(Packages::SQLiteDatabase::TableAttribute{"ShopLootbox"})
    .Field("ItemId", &ShopLootbox::ItemId)
    .Field("Name", &ShopLootbox::Name)
    .Field("ResultId", &ShopLootbox::ResultId)
    .Field("ItemCount", &ShopLootbox::ItemCount)
    .Field("Weight", &ShopLootbox::Weight);

}  // namespace Game
