/*
 * Grants the rewards for watched advertisements: coins, a shop item or energy.
 * `CreateDictionary()` builds one processor per reward key, and `ProcessReward()` looks a key up
 * in `CallbackCollection` and passes the data on. The data is a `std::any`, so each processor
 * checks its type itself and logs an error when it cannot grant anything.
 */
#include "Game/Shop/AdvertiseRewardsController.h"

#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Shop/ShopBalance.h"
#include "Game/Shop/ShopController.h"
#include "Systems/Wallet/WalletsManager.h"
#include "engine/log/Debug.h"

namespace Packages::Ads {

namespace {

using BalancePtr = std::shared_ptr<ShopBalance>;

// The pointer form of `any_cast` gives null for another type instead of throwing. The stored type
// must match exactly, and the shared pointer inside may itself be empty, so callers test both
// levels.
const BalancePtr* AsRow(const std::any& data) { return std::any_cast<BalancePtr>(&data); }

// Without the manager or the wallet the coins are logged and dropped, not kept for later.
void AddCoins(std::int32_t count) {
    using Systems::Wallet::WalletsManager;
    auto* wallets = WalletsManager::Instance();
    auto hard = wallets ? wallets->GetWallet(WalletsManager::HARD_PREFS_NAME) : nullptr;
    if (!hard) {
        Engine::Debug::LogError("[AdvertiseRewards] No \"HARD\" wallet: " + std::to_string(count) +
                                " coins are not granted");
        return;
    }
    hard->AddCurrency(count);
}

}  // namespace

// The instance created last is the one kept.
void AdvertiseRewardsController::OnCreate() { instance_ = this; }

std::map<std::string, AdvertiseRewardsController::Processor> AdvertiseRewardsController::CreateDictionary() {
    std::map<std::string, Processor> table;
    table["ADS_HARD"] = [](const std::any& data) {
        // A passed row wins: with an `ItemCount` of 5 it grants 5 and the database is not read.
        if (const BalancePtr* row = AsRow(data); row && *row) {
            AddCoins((*row)->ItemCount);
            return;
        }
        auto db = Game::DataBase::DataBaseManager::BalanceDataBase();
        if (!db) {
            Engine::Debug::LogError("[AdvertiseRewards] No design database: ADS_HARD grants nothing");
            return;
        }
        // The first row with the key decides; returning there prevents a second grant from a
        // duplicate.
        for (const auto& design : *db->Table<ShopBalance>())
            if (design->ShopKey == "ADS_HARD") {
                AddCoins(design->ItemCount);
                return;
            }
        Engine::Debug::LogError("[AdvertiseRewards] No ShopBalance row with the key ADS_HARD");
    };
    // Unlike ADS_HARD this has no fallback to the database, so the caller must pass the row.
    table["ADS_ITEM"] = [](const std::any& data) {
        const BalancePtr* row = AsRow(data);
        if (!row || !*row) {
            Engine::Debug::LogError("[AdvertiseRewards] ADS_ITEM needs a ShopBalance row");
            return;
        }
        ShopController* shop = ShopController::Instance();
        if (!shop) {
            Engine::Debug::LogError("[AdvertiseRewards] No ShopController: " + (*row)->ItemName + " is not granted");
            return;
        }
        (*row)->ShopKey = ShopRewardsController::ADD_ITEM;
        shop->ShopRewardsController()->Activate(*row);
    };
    // The processor holds a reference instead of `this`, so it can test whether the controller
    // still exists when it runs.
    const Engine::Ref<AdvertiseRewardsController> self(this);
    table["ADD_ENERGY"] = [self](const std::any& data) {
        // Only an `int` is accepted; a float or a 64-bit number gives null. An energy of 15 with
        // an amount of 20 is set to 35, with no cap applied here.
        const int* amount = std::any_cast<int>(&data);
        AdvertiseRewardsController* owner = self.Get();
        if (!amount || !owner || !owner->EnergyMetric) {
            Engine::Debug::LogError("[AdvertiseRewards] ADD_ENERGY needs a whole number and the energy metric");
            return;
        }
        owner->EnergyMetric->SetValue(owner->EnergyMetric->Value() + static_cast<float>(*amount));
    };
    return table;
}

void AdvertiseRewardsController::ProcessReward(const std::string& key, const std::any& data) {
    auto found = CallbackCollection.find(key);
    // An empty processor is treated like an unknown key, since calling an empty `std::function`
    // throws.
    if (found == CallbackCollection.end() || !found->second) {
        Engine::Debug::LogWarning("No processor : " + key, this);
        return;
    }
    found->second(data);
}

}  // namespace Packages::Ads
