#pragma once
// Records declared with the shop that nothing uses yet: a shop item with its grant rows and history,
// a coupon, and a store purchase's product id.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/Shop/ShopBalance.h"
#include "Game/Shop/ShopHistoryData.h"
#include "Game/Shop/ShopPivot.h"
#include "engine/text/DateTime.h"

struct ShopEntity {
    std::shared_ptr<ShopPivot> Pivot;
    std::vector<std::shared_ptr<ShopBalance>> Balance;
    std::shared_ptr<ShopHistoryData> History;
    std::string Name;
    std::string Description;
    std::string Icon;

    // MultipleBuy minus the purchases so far.
    std::int32_t IsInStock() const {
        return (Pivot ? Pivot->MultipleBuy : 0) - (History ? History->TransactionsCount : 0);
    }
    bool IsPack() const { return Balance.size() >= 2 && Balance.front() && Balance.front()->Chance == 0.0f; }
    bool IsPurchase() const { return Pivot && !Pivot->InAppIndificator.empty(); }
};

struct ShopCoupon {
    float Discount = 0.0f;
    std::string DisplayDiscount;
    std::string DisplayName;
    Engine::DateTime ActivatedTime;
};

struct PurchaseEntity {
    // The store product id.
    std::string InAppIdentity;
};
