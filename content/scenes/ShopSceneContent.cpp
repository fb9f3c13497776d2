/*
 * Builds the coin wallet and the sale banner, and writes the economy line of the status text. Both
 * widgets are assembled while an object is switched off, so their fields are in place before it is
 * switched on. The summary reads from several independent sources: the open slot database, the
 * wallets, the ads controller and the queue of waiting deliveries.
 */
#include "ShopSceneContent.h"

#include <algorithm>
#include <vector>

#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Shop/BillingConsumeProcessor.h"
#include "Game/Shop/ShopHistoryData.h"
#include "Game/Shop/ShopTransactionData.h"
#include "Game/Shop/ShopSaleManager.h"
#include "Game/Shop/ShopSaleUIController.h"
#include "Game/UI/WalletUIController.h"
#include "Packages/Ads/AdvertiseController.h"
#include "Systems/Wallet/WalletsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Content::Scenes::ShopSceneContent {

void AddWallet(Engine::SceneObject& parent) {
    Engine::SceneObject* object = Engine::CreateChild(parent, "Wallet");
    // Set before the widget is made: its creation looks up the stage icons.
    object->SetActive(false);
    auto* wallet = object->AddComponent<Game::UI::WalletUIController>();
    wallet->currentCurrency = "HARD";
    wallet->iconKey = "Coins";
    wallet->count = {0, 100, 500, 1000, 5000, 10000, 50000};
    wallet->_currencyText = Engine::CreateChild(*object, "Value")->AddComponent<Engine::Text>();
    wallet->iconImage = Engine::CreateChild(*object, "Icon")->AddComponent<Engine::Image>();
    wallet->_button = object->AddComponent<Engine::Button>();
    object->SetActive(true);
}

void AddSaleBanner(Engine::SceneObject& parent) {
    Engine::SceneObject* bannerObject = Engine::CreateChild(parent, "SaleBanner");
    auto* banner = bannerObject->AddComponent<ShopSaleUIController>();
    banner->_timerText = Engine::CreateChild(*bannerObject, "Timer")->AddComponent<Engine::Text>();
    banner->_percentsText = Engine::CreateChild(*bannerObject, "Percents")->AddComponent<Engine::Text>();
    // A sibling of the banner and not its child, so hiding the banner does not switch off the
    // manager that drives it.
    Engine::SceneObject* saleObject = Engine::CreateChild(parent, "Sale");
    // As with the wallet, the object is off while the manager is added, so the banner is assigned
    // before the manager's object becomes active.
    saleObject->SetActive(false);
    saleObject->AddComponent<ShopSaleManager>()->_uiController = banner;
    saleObject->SetActive(true);
}

std::string Summary() {
    auto db = Game::DataBase::DataBaseManager::GameDataBase();
    if (!db || !db->IsOpen()) return {};
    using Systems::Wallet::WalletsManager;
    auto* wallets = WalletsManager::HasInstance() ? WalletsManager::Instance() : nullptr;
    // A missing manager or wallet reads as 0, so the printed 0 can mean an empty wallet or none at
    // all.
    const auto value = [wallets](const char* key) {
        auto wallet = wallets ? wallets->GetWallet(key) : nullptr;
        return wallet ? wallet->Currency() : 0;
    };
    auto* ads = Packages::Ads::AdvertiseController::Instance();
    // Copies the shared pointers into a list of its own, so sorting by id leaves the table's order
    // alone.
    std::vector<std::shared_ptr<ShopHistoryData>> rows(db->Table<ShopHistoryData>()->begin(),
                                                       db->Table<ShopHistoryData>()->end());
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ShopId < b->ShopId; });
    long long purchases = 0;
    std::string items;
    for (const auto& row : rows) {
        purchases += row->TransactionsCount;
        // Rows with id 4 and count 2, and id 9 and count 1, give "4 x2, 9 x1" and 3 purchases. The
        // separator depends on the text built so far, so the first row has none.
        items +=
            (items.empty() ? "" : ", ") + std::to_string(row->ShopId) + " x" + std::to_string(row->TransactionsCount);
    }
    // Without an ads controller the line says "no", the same as when ads are not disabled.
    return "  economy: coins " + std::to_string(value(WalletsManager::HARD_PREFS_NAME)) + ", slots " +
           std::to_string(value(WalletsManager::SLOT_KEY)) + ", ads off " + (ads && ads->IsDisabled() ? "yes" : "no") +
           "; shop: " + std::to_string(purchases) + " purchases" + (items.empty() ? "" : " (" + items + ")") +
           "; store grants " + std::to_string(db->Table<ShopTransactionData>()->size()) + ", waiting " +
           std::to_string(BillingConsumeProcessor::Waiting()) + "\n";
}

}  // namespace Content::Scenes::ShopSceneContent
