#include "Game/Shop/ShopRewardsController.h"

#include "Game/Core/Storage/Inventory/PlayerStorageSizeController.h"
#include "Game/Shop/ShopController.h"
#include "Systems/Wallet/WalletsManager.h"
#include "engine/log/Debug.h"

ShopRewardsController::ShopRewardsController(ShopController* controller) : _controller(controller) {}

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
