/*
 * Turns the grant rows of a bought item into changes in the inbox, the wallets, the ads setting
 * and the premium effect. AddReward passes the rows one by one to Activate, which finds the grant
 * by ShopKey in the table built by the constructor. Grants report failure just to the log and
 * return nothing, so neither the caller nor OnShopActivate's listeners learn of it.
 */
#include "Game/Shop/ShopRewardsController.h"

#include "CommonCode/Scriptable/Powerups/PremiumAccountEffectController.h"
#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "Game/Core/Storage/Inbox/InboxStorageController.h"
#include "Game/Core/Storage/Inventory/PlayerStorageSizeController.h"
#include "Game/Shop/ShopController.h"
#include "Packages/Ads/AdvertiseController.h"
#include "Systems/Wallet/WalletsManager.h"
#include "engine/log/Debug.h"

using Systems::Wallet::WalletsManager;

ShopRewardsController::ShopRewardsController(ShopController* controller) : _controller(controller) {
    CreateDictionary();
}

void ShopRewardsController::CreateDictionary() {
    // Several keys share one grant, so a change to GrantItem or GrantCoins reaches the ad rewards
    // as well. The INVENTORY_SLOT lambda drops the row and captures this, which ties the table to
    // this object.
    _delegatesDictionary = {
        {NO_ADS, &ShopRewardsController::DisableAds},
        {LOOTBOX, &ShopRewardsController::GrantItem},
        {ADD_ITEM, &ShopRewardsController::GrantItem},
        {INVENTORY_SLOT, [this](const ShopBalance&) { GrantInventorySlot(); }},
        {PREM_ACC, &ShopRewardsController::GrantPremium},
        {COINS_ACTION_KEY, &ShopRewardsController::GrantCoins},
        {ADS_ITEM, &ShopRewardsController::GrantItem},
        {ADS_HARD, &ShopRewardsController::GrantCoins},
    };
}

bool ShopRewardsController::HasKey(const std::string& key) const {
    for (const auto& entry : _delegatesDictionary)
        if (entry.first == key) return true;
    return false;
}

void ShopRewardsController::Activate(const std::shared_ptr<ShopBalance>& row) {
    if (!row) {
        Engine::Debug::LogWarning("Not Added.");
        return;
    }
    // The first matching entry wins and ends the search. A key without an entry falls out of the
    // loop silently; HasKey can tell that beforehand.
    for (const auto& [key, grant] : _delegatesDictionary) {
        if (key != row->ShopKey) continue;
        // Written before the grant runs, so this line does not prove that the item arrived.
        Engine::Debug::Log("[ShopManager] -> Activate: | True | " + row->ItemName);
        grant(*row);
        return;
    }
}

void ShopRewardsController::AddReward(const ShopPivot& pivot, const std::vector<std::shared_ptr<ShopBalance>>& rows) {
    if (rows.empty()) Engine::Debug::LogError("[ShopManager] -> Activate : No Actions found");
    // Nothing is rolled back: if the second of three rows fails with a logged error, the first
    // stays granted and the third still runs.
    for (const auto& row : rows) Activate(row);
    OnShopActivate.Raise(pivot);
}

void ShopRewardsController::GrantItem(const ShopBalance& row) {
    auto record = Game::Inventory::ItemRecord::Builder::CreateRecord(row.ItemName, row.ItemCount);
    if (!record) {
        Engine::Debug::LogError("[ShopManager] No item \"" + row.ItemName + "\": nothing granted");
        return;
    }
    // A non-null result is the part the inbox refused. It is logged and not kept or retried here.
    if (auto left = Game::InboxStorageController::Instance()->Add(record))
        Engine::Debug::LogError("[ShopManager] The inbox did not take " + std::to_string(left->Count()) + " " +
                                row.ItemName);
}

void ShopRewardsController::GrantCoins(const ShopBalance& row) {
    auto* wallets = WalletsManager::Instance();
    auto hard = wallets ? wallets->GetWallet(WalletsManager::HARD_PREFS_NAME) : nullptr;
    if (!hard) {
        Engine::Debug::LogError("[ShopManager] No \"HARD\" wallet: " + std::to_string(row.ItemCount) +
                                " coins are not granted");
        return;
    }
    // Each row adds its own count: two coin rows of 100 and 50 in one pack add 150.
    hard->AddCurrency(row.ItemCount);
}

// The unused row parameter gives this the signature the key table needs.
void ShopRewardsController::DisableAds(const ShopBalance&) {
    auto* ads = Packages::Ads::AdvertiseController::Instance();
    if (!ads) {
        Engine::Debug::LogError("[ShopManager] No AdvertiseController: ads are not turned off");
        return;
    }
    ads->SetIsDisabled(true);
}

void ShopRewardsController::GrantPremium(const ShopBalance& row) {
    using Effects::PowerupEffects::PremiumAccountEffectController;
    if (auto* premium = PremiumAccountEffectController::Instance())
        premium->AddEffect();
    else
        Engine::Debug::LogError("[ShopManager] No PremiumAccountEffectController: the premium effect is not started");
    // Runs even when the premium controller is missing, so the buyer still gets ads turned off.
    DisableAds(row);
}

void ShopRewardsController::GrantInventorySlot() {
    auto* wallets = WalletsManager::Instance();
    auto slots = wallets ? wallets->GetWallet(WalletsManager::SLOT_KEY) : nullptr;
    if (!slots) {
        Engine::Debug::LogError("[ShopManager] No \"SLOT\" wallet: the inventory slot is not granted");
        return;
    }
    // The wallet is raised before the resize, so a missing size controller delays the larger
    // inventory but does not lose the slot. Without the wallet the method has already returned and
    // no resize happens.
    slots->AddCurrency(1);
    if (auto* size = Game::Inventory::PlayerStorageSizeController::Instance())
        size->ResizeInventory();
    else
        Engine::Debug::LogWarning("[ShopManager] No PlayerStorageSizeController: the inventory is resized later");
}
