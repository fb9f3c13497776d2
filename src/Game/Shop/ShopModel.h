#pragma once
// The query layer over the shop's tables: the design tables "ShopPivot" (the items), "ShopBalance"
// (their grant rows) and "ShopCategoryBalance" (the tabs), and the current slot's "ShopHistoryData"
// (what was bought). A plain object the shop controller makes and keeps; it holds no state.
//
// - GetBalance(pivot): the pivot's grant rows in table order, never null: without a design database
//   the exception "[ShopModel] Balance == null", for a null pivot "[ShopModel] Empty Pivot"; both
//   give an empty list.
// - WriteShopHistory(pivot): one more purchase of the item in this slot (count + 1, or a new row with
//   1; the time is TimeManager::RuntimeTime), written insert-or-replace into the slot's open
//   transaction: durable with the next commit. No game database: an error, nothing written. After a
//   store product's row, TransactionsCountEvent carries the slot's store purchases (all rows of
//   products with a store id) on the root's bus.
// - StockLeft(pivot): MultipleBuy minus the purchases so far (-1 stays below 0: without limit).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/Shop/IShopIdentify.h"
#include "Game/Shop/ShopBalance.h"
#include "Game/Shop/ShopCategoryBalance.h"
#include "Game/Shop/ShopHistoryData.h"
#include "Game/Shop/ShopPivot.h"

class ShopModel {
public:
    using PivotPtr = std::shared_ptr<ShopPivot>;
    using BalancePtr = std::shared_ptr<ShopBalance>;

    std::vector<PivotPtr> GetPivots() const;
    std::vector<PivotPtr> GetPivotsByGroup(std::int32_t groupId) const;
    PivotPtr GetPivot(std::int32_t shopId) const;
    PivotPtr GetPivotByName(const std::string& shopName) const;
    std::vector<BalancePtr> GetBalance(const IShopIdentify* pivot) const;
    std::vector<BalancePtr> GetBalance(const IShopIdentify& pivot) const { return GetBalance(&pivot); }
    std::vector<std::shared_ptr<ShopCategoryBalance>> GetCategories() const;
    std::shared_ptr<ShopHistoryData> GetHistoryData(std::int32_t shopId) const;
    void WriteShopHistory(const ShopPivot& pivot);
    // The same write without the purchase-time line (the store purchase's grant).
    void WriteHistory(const ShopPivot& pivot);
    // The first item (table order) sold as the store product, or null.
    PivotPtr GetPivotByProduct(const std::string& productId) const;
    void AddBoughtProduct() {}

    std::int32_t StockLeft(const ShopPivot& pivot) const;

private:
    void PushStorePurchases() const;
};
