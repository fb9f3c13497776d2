/*
 * Both databases are fetched anew on every call, so results follow whichever is open at that
 * moment. Item, tab and grant lookups scan design tables in table order, while history lives in
 * the game database. A purchase runs through WriteHistory, which reads the item's history row,
 * writes its successor and, for a store product, lets PushStorePurchases publish the new total.
 */
#include "Game/Shop/ShopModel.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Offers/Conditions/ConditionEvents.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/log/Debug.h"

using Game::DataBase::DataBaseManager;

namespace {

// Copies the row pointers, not the rows, so callers share the table's objects and must not edit
// them. Without a design database the list is empty, and the single-item lookups then give null.
template <class T>
std::vector<std::shared_ptr<T>> DesignRows() {
    std::vector<std::shared_ptr<T>> out;
    if (auto db = DataBaseManager::BalanceDataBase())
        for (const auto& row : *db->Table<T>()) out.push_back(row);
    return out;
}

}  // namespace

std::vector<ShopModel::PivotPtr> ShopModel::GetPivots() const { return DesignRows<ShopPivot>(); }

// IsActive is not tested here, so inactive items of the tab are returned too.
std::vector<ShopModel::PivotPtr> ShopModel::GetPivotsByGroup(std::int32_t groupId) const {
    std::vector<PivotPtr> out;
    for (const auto& row : DesignRows<ShopPivot>())
        if (row->Tab == groupId) out.push_back(row);
    return out;
}

ShopModel::PivotPtr ShopModel::GetPivot(std::int32_t shopId) const {
    for (const auto& row : DesignRows<ShopPivot>())
        if (row->ShopId == shopId) return row;
    return nullptr;
}

ShopModel::PivotPtr ShopModel::GetPivotByName(const std::string& shopName) const {
    for (const auto& row : DesignRows<ShopPivot>())
        if (row->ShopName == shopName) return row;
    return nullptr;
}

std::vector<ShopModel::BalancePtr> ShopModel::GetBalance(const IShopIdentify* pivot) const {
    auto db = DataBaseManager::BalanceDataBase();
    // Tested before the pivot: when both are missing, just this message is logged.
    if (!db) {
        Engine::Debug::Write(Engine::LogLevel::Exception, "[ShopModel] Balance == null");
        return {};
    }
    if (!pivot) {
        Engine::Debug::Write(Engine::LogLevel::Exception, "[ShopModel] Empty Pivot");
        return {};
    }
    std::vector<BalancePtr> out;
    const std::int32_t id = pivot->GetShopId();
    for (const auto& row : *db->Table<ShopBalance>())
        if (row->ShopId == id) out.push_back(row);
    return out;
}

std::vector<std::shared_ptr<ShopCategoryBalance>> ShopModel::GetCategories() const {
    return DesignRows<ShopCategoryBalance>();
}

std::shared_ptr<ShopHistoryData> ShopModel::GetHistoryData(std::int32_t shopId) const {
    auto db = DataBaseManager::GameDataBase();
    if (!db) return nullptr;
    return db->GetRecord<ShopHistoryData>([shopId](const ShopHistoryData& row) { return row.ShopId == shopId; });
}

ShopModel::PivotPtr ShopModel::GetPivotByProduct(const std::string& productId) const {
    // Coin and free items carry an empty InAppIndificator, so an empty id would otherwise match
    // the first of them.
    if (productId.empty()) return nullptr;
    for (const auto& row : DesignRows<ShopPivot>())
        if (row->InAppIndificator == productId) return row;
    return nullptr;
}

void ShopModel::WriteShopHistory(const ShopPivot& pivot) {
    if (DataBaseManager::GameDataBase())
        Engine::Debug::Log("[ShopModel] Purchase time " +
                           Systems::TimeManager::TimeManager::RuntimeTime().ToString("yyyy-MM-dd HH:mm:ss"));
    WriteHistory(pivot);
}

void ShopModel::WriteHistory(const ShopPivot& pivot) {
    auto db = DataBaseManager::GameDataBase();
    if (!db) {
        Engine::Debug::LogError("[ShopModel] No game database: the purchase of " + std::to_string(pivot.ShopId) +
                                " is not recorded");
        return;
    }
    auto found = GetHistoryData(pivot.ShopId);
    const Engine::DateTime now = Systems::TimeManager::TimeManager::RuntimeTime();
    // A copy is written: the cached row changes only when the write went through.
    auto row = std::make_shared<ShopHistoryData>();
    row->ShopId = pivot.ShopId;
    row->TransactionsCount = found ? found->TransactionsCount + 1 : 1;
    row->TransactionTime = now;
    db->WriteSingle(row, true);
    // Follows the write because the total is summed from the table's rows. Other items do not
    // change that total, so they push nothing.
    if (!pivot.InAppIndificator.empty()) PushStorePurchases();
}

void ShopModel::PushStorePurchases() const {
    auto db = DataBaseManager::GameDataBase();
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    auto* bus = root ? root->EventManager() : nullptr;
    if (!db || !bus) return;
    std::int64_t count = 0;
    for (const auto& history : *db->Table<ShopHistoryData>()) {
        // History whose item is no longer in the design table is left out. Store rows of 2 and 3
        // purchases plus a coin row of 4 give 5.
        auto bought = GetPivot(history->ShopId);
        if (bought && !bought->InAppIndificator.empty()) count += history->TransactionsCount;
    }
    TransactionsCountEvent event{Scripts::Offers::ConditionValue(count)};
    bus->PushEvent(event);
}

// A limit of 3 with 1 purchase leaves 2; no limit (-1) with 4 purchases gives -5. A limit of 1
// with 2 purchases also gives -1, so test MultipleBuy, not the sign of the result, to recognise an
// unlimited item.
std::int32_t ShopModel::StockLeft(const ShopPivot& pivot) const {
    auto history = GetHistoryData(pivot.ShopId);
    return pivot.MultipleBuy - (history ? history->TransactionsCount : 0);
}
