#include "Game/Shop/ShopRewardsController.h"

#include "Game/Core/Storage/Inventory/PlayerStorageSizeController.h"
#include "Game/Shop/ShopController.h"
#include "Systems/Wallet/WalletsManager.h"
#include "engine/log/Debug.h"

ShopRewardsController::ShopRewardsController(ShopController* controller) : _controller(controller) {
    CreateDictionary();
}

void ShopRewardsController::CreateDictionary() {
    _delegatesDictionary[INVENTORY_SLOT] = [this](const ShopBalance&) { GrantInventorySlot(); };
}

bool ShopRewardsController::HasKey(const std::string& key) const { return _delegatesDictionary.count(key) > 0; }

void ShopRewardsController::Activate(const std::shared_ptr<ShopBalance>& row) {
    if (!row) {
        Engine::Debug::LogWarning("Not Added.");
        return;
    }
    auto it = _delegatesDictionary.find(row->ShopKey);
    if (it == _delegatesDictionary.end()) return;
    Engine::Debug::Log("[ShopManager] -> Activate: | True | " + row->ItemName);
    it->second(*row);
}

void ShopRewardsController::AddReward(const ShopPivot& pivot, const std::vector<std::shared_ptr<ShopBalance>>& rows) {
    if (rows.empty()) Engine::Debug::LogError("[ShopManager] -> Activate : No Actions found");
    for (const auto& row : rows) Activate(row);
    OnShopActivate.Raise(pivot);
}

void ShopRewardsController::GrantInventorySlot() {
    auto* wallets = Systems::Wallet::WalletsManager::Instance();
    auto slots = wallets ? wallets->GetWallet(Systems::Wallet::WalletsManager::SLOT_KEY) : nullptr;
    if (!slots) {
        Engine::Debug::LogError("[ShopManager] No \"SLOT\" wallet: the inventory slot is not granted");
        return;
    }
    slots->AddCurrency(1);
    if (auto* size = Game::Inventory::PlayerStorageSizeController::Instance())
        size->ResizeInventory();
    else
        Engine::Debug::LogWarning("[ShopManager] No PlayerStorageSizeController: the inventory is resized later");
}
