#pragma once
// Item types as encoded in the millions of an item id (id / 1000000 - 10).
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Game::Constants {

enum class ItemTypes : std::int32_t {
    Destroy = -1,
    Feed = 0,
    Craft = 1,
    Armour = 2,
    Weapon = 3,
    Consumable = 4,
    Constructions = 5,
    Recipe = 6,
    Supply = 7,
    Summon = 8,
    LootBox = 9,
    Crystals = 10,
    ShopLootbox = 11,
};

ENGINE_ENUM(ItemTypes, "Game.Constants.ItemTypes", Destroy, Feed, Craft, Armour, Weapon, Consumable, Constructions,
            Recipe, Supply, Summon, LootBox, Crystals, ShopLootbox);

}  // namespace Game::Constants
