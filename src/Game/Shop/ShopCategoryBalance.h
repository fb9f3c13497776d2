#pragma once
// One tab of the shop screen (design table "ShopCategoryBalance").
#include <cstdint>
#include <string>

#include "engine/types/TypeRegistry.h"

struct ShopCategoryBalance {
    // Tab id, compared with ShopPivot::Tab.
    std::int32_t Id = 0;
    // Read by nothing: a tab shows when it lists items.
    bool IsActive = false;
    // Icon name in the tab bar's sprites.
    std::string Icon;
    // Localization key in the category "ShopTab.".
    std::string Name;
};

ENGINE_TYPE(ShopCategoryBalance, "ShopCategoryBalance")
    .Field("Id", &ShopCategoryBalance::Id)
    .Field("IsActive", &ShopCategoryBalance::IsActive)
    .Field("Icon", &ShopCategoryBalance::Icon)
    .Field("Name", &ShopCategoryBalance::Name);
