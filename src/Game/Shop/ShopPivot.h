#pragma once
// One item of the shop catalogue (design table "ShopPivot").
#include <cstdint>
#include <string>

#include "Game/Shop/IShopIdentify.h"
#include "engine/types/TypeRegistry.h"

struct ShopPivot : IShopIdentify {
    // Identity of the shop item; keys its grant lines and its purchase history.
    std::int32_t ShopId = 0;
    // Store product id; empty for items paid with coins or a rewarded ad.
    std::string InAppIndificator;
    // The tab that lists it.
    std::int32_t Tab = 0;
    // Localization key of the name ("Shop." + name); also the analytics label of a coin purchase.
    std::string ShopName;
    // Localization key of the description.
    std::string Description;
    std::string IconName;
    // Price in coins; 0 is free for a rewarded ad.
    std::int32_t Cost = 0;
    std::int32_t SaleCost = 0;
    // How many times it can be bought; -1 without limit.
    std::int32_t MultipleBuy = 0;
    // Seconds after the last purchase before the next one.
    float Timer = 0.0f;
    bool IsActive = false;

    std::int32_t GetShopId() const override { return ShopId; }
};

ENGINE_TYPE(ShopPivot, "ShopPivot")
    .Field("ShopId", &ShopPivot::ShopId)
    .Field("InAppIndificator", &ShopPivot::InAppIndificator)
    .Field("Tab", &ShopPivot::Tab)
    .Field("ShopName", &ShopPivot::ShopName)
    .Field("Description", &ShopPivot::Description)
    .Field("IconName", &ShopPivot::IconName)
    .Field("Cost", &ShopPivot::Cost)
    .Field("SaleCost", &ShopPivot::SaleCost)
    .Field("MultipleBuy", &ShopPivot::MultipleBuy)
    .Field("Timer", &ShopPivot::Timer)
    .Field("IsActive", &ShopPivot::IsActive);
