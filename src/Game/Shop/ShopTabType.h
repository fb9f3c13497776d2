#pragma once
// The shop's tabs, by the ids of the "ShopCategoryBalance" rows.
#include "engine/types/TypeRegistry.h"

enum class ShopTabType { None = 0, Popular = 1, Coins = 2, Consumable = 3, Exchange = 4 };

ENGINE_ENUM(ShopTabType, "ShopTabType", None, Popular, Coins, Consumable, Exchange);
