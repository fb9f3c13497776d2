/*
 * Takes a shop item from the buy click to a granted, recorded and saved purchase, and opens the
 * shop screen on a chosen tab. Buy splits into a coin path and an ad path that both end in
 * ProcessInternalPurchase, while Purchase only starts the store's billing. Two id sets carry state
 * between calls: _pendingAds blocks a second ad for an item, and _unsaved holds purchases whose
 * save failed. SaveController's events write the _unsaved rows again and clear the set after a
 * committed save, which works only between OnEnable and OnDisable.
 */
#include "Game/Shop/ShopController.h"

#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogInstance.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Core/Storage/Inbox/InboxStorageController.h"
#include "Game/Lootbox/LootboxController.h"
#include "Game/Shop/ShopConfirmationUIController.h"
#include "Game/Shop/ShopMenuUIController.h"
#include "Game/Tips/TipsManager.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/ShopCanvasUIController.h"
#include "Services/ConcreteServices/Advertisement/AdvertisementManager.h"
#include "Services/ConcreteServices/Billing/BillingService.h"
#include "Services/Core/ServicesManager.h"
#include "Services/Core/ServicesManagerAccess.h"
#include "Systems/TimeManager/TimeManager.h"
#include "Systems/Wallet/WalletsManager.h"
#include "engine/log/Debug.h"

using Services::ConcreteServices::Advertisement::AdsResult;
using Services::ConcreteServices::Advertisement::AdvertisementManager;
using Services::ConcreteServices::Billing::BillingService;
using Systems::Wallet::WalletsManager;

void ShopController::OnCreate() { instance_ = this; }

void ShopController::OnEnable() {
    using Patterns::SaveSystems::SaveController;
    saveToken_ = SaveController::OnSave().Add(this, &ShopController::WriteUnsaved);
    resultToken_ = SaveController::OnSaveResult().Add(this, &ShopController::SaveFinished);
}

// _unsaved keeps its ids while the controller is disabled; saves made meanwhile do not rewrite
// them, the first one after OnEnable does.
void ShopController::OnDisable() {
    using Patterns::SaveSystems::SaveController;
    SaveController::OnSave().Remove(saveToken_);
    SaveController::OnSaveResult().Remove(resultToken_);
}

// The ids stay in the set here and are dropped by SaveFinished, so a second failed save repeats
// this step.
void ShopController::WriteUnsaved(int /*slot*/) {
    if (_unsaved.empty()) return;
    auto db = Game::DataBase::DataBaseManager::GameDataBase();
    if (!db) return;
    for (std::int32_t id : _unsaved)
        if (auto row = ShopModel()->GetHistoryData(id)) db->WriteSingle(row, true);
    // The inbox is written whole: _unsaved tells which items were bought, not which inbox records
    // their rewards touched.
    for (const auto& record : Game::InboxStorageController::Instance()->InboxStorage()->AllRecords())
        db->WriteSingle(record, true);
}

void ShopController::SaveFinished(const Patterns::SaveSystems::SaveResult& result) {
    if (result.saved) _unsaved.clear();
}

std::shared_ptr<::ShopModel> ShopController::ShopModel() {
    if (!_model) _model = std::make_shared<::ShopModel>();
    return _model;
}

std::shared_ptr<::ShopRewardsController> ShopController::ShopRewardsController() {
    if (!_shopRewardsController) _shopRewardsController = std::make_shared<::ShopRewardsController>(this);
    return _shopRewardsController;
}

std::shared_ptr<BillingService> ShopController::BillingService() const {
    auto* services = Services::Core::CurrentServicesManager();
    return services ? services->GetService<::Services::ConcreteServices::Billing::BillingService>() : nullptr;
}

// Example for the clock: Timer 3600 and a last purchase at 10:00:00 still refuse at 11:00:00 and
// allow at 11:00:01.
bool ShopController::CanBuy(const ShopPivot& pivot) {
    auto history = ShopModel()->GetHistoryData(pivot.ShopId);
    const bool timeRule = !history || history->TransactionTime + Engine::TimeSpan::FromSeconds(pivot.Timer) <
                                          Systems::TimeManager::TimeManager::RuntimeTime();
    // A limit of 3 with two purchases leaves 1. For -1 the difference is negative (-5 after four
    // purchases), so unlimited items need the second test below.
    const int left = pivot.MultipleBuy - (history ? history->TransactionsCount : 0);
    const bool stockRule = left > 0 || pivot.MultipleBuy == -1;
    return timeRule && stockRule;
}

// Meant for coin and free items: InAppIndificator is not looked at, so a store item has to go
// through Purchase.
void ShopController::Buy(const ShopPivot& pivot) {
    if (IsAdPending(pivot.ShopId) || !CanBuy(pivot)) return;
    if (pivot.Cost == 0) {
        ShowAds(pivot);
        return;
    }
    auto* wallets = WalletsManager::Instance();
    auto hard = wallets ? wallets->GetWallet(WalletsManager::HARD_PREFS_NAME) : nullptr;
    // Spend runs only when the balance covers the cost, and a false from it leads to the coins tab
    // as well; nothing is granted before the coins are gone.
    if (hard && hard->Currency() >= pivot.Cost && hard->Spend(pivot.Cost)) {
        // Raised between payment and grant, so its listeners run before the history counts this
        // purchase.
        OnProductBuy.Raise(pivot);
        ProcessInternalPurchase(pivot);
        return;
    }
    OpenHardShop();
    if (Game::Tips::TipsManager::HasInstance()) Game::Tips::TipsManager::Instance()->AddTip(RechargeTip, 3.0f, 0);
}

void ShopController::ShowAds(const ShopPivot& pivot) {
    // Repeated from Buy because ShowAds is public; CanBuy is left to the caller and to AdAnswered.
    if (IsAdPending(pivot.ShopId)) return;
    auto* services = Services::Core::CurrentServicesManager();
    auto ads = services ? services->GetService<AdvertisementManager>() : nullptr;
    if (!ads) {
        Engine::Debug::LogError("[ShopManager] No ads service: " + std::to_string(pivot.ShopId) + " is not granted",
                                this);
        return;
    }
    // Marked before the request: if the answer came inside the call, a later insert would leave
    // the item pending for good.
    _pendingAds.insert(pivot.ShopId);
    // The ad can outlast the scene, so the callback holds a Ref that turns null with the
    // controller, and its own copy of the pivot.
    const Engine::Ref<ShopController> self(this);
    ads->RequestAdvertise(RewardedPlacement, [self, pivot](AdsResult result) {
        if (ShopController* shop = self.Get())
            shop->AdAnswered(pivot, result);
        else
            Engine::Debug::LogWarning("[ShopManager] The ad of " + std::to_string(pivot.ShopId) +
                                      " answered after the shop was gone: nothing granted");
    });
}

void ShopController::AdAnswered(const ShopPivot& pivot, AdsResult result) {
    // Erased first and whatever the result, so listeners of the events below see the item as no
    // longer pending and an unfinished ad can be asked for again.
    _pendingAds.erase(pivot.ShopId);
    if (result == AdsResult::Finished) {
        // The limit or cooldown may have been reached while the ad ran.
        if (CanBuy(pivot))
            ProcessInternalPurchase(pivot);
        else
            Engine::Debug::LogWarning("[ShopManager] " + std::to_string(pivot.ShopId) + " no longer available", this);
    }
    OnAdAnswered.Raise(pivot, result);
}

void ShopController::Purchase(const ShopPivot& pivot) {
    if (!CanBuy(pivot)) return;
    OnPurchaseStarted.Raise(pivot.InAppIndificator);
    if (auto billing = BillingService())
        billing->Purchase(pivot.InAppIndificator);
    else
        Engine::Debug::LogError("[ShopManager] No purchase service: " + pivot.InAppIndificator + " is not bought",
                                this);
    OnItemBought.Raise(pivot);
}

void ShopController::ProcessInternalPurchase(const ShopPivot& pivot) {
    auto model = ShopModel();
    const auto rows = model->GetBalance(pivot);
    ShopRewardsController()->AddReward(pivot, rows);
    // The reward is already handed out, so a failure here is logged and goes no further; an
    // exception let out would skip the save and OnItemBought.
    try {
        model->WriteShopHistory(pivot);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(
            "[ShopManager] The purchase of " + std::to_string(pivot.ShopId) + " is not recorded: " + e.what(), this);
    }
    SavePurchase(pivot);
    OnItemBought.Raise(pivot);
}

bool ShopController::SavePurchase(const ShopPivot& pivot) {
    using Patterns::SaveSystems::SaveController;
    const std::string notSaved = "[ShopManager] Purchase of " + std::to_string(pivot.ShopId) + " not saved yet";
    const int slot = SaveController::GlobalSaveId();
    if (slot == SaveController::NoSaveId) {
        Engine::Debug::LogWarning(notSaved, this);
        _unsaved.insert(pivot.ShopId);
        return false;
    }
    try {
        SaveController::SaveSlot(slot);
    } catch (const std::exception&) {
        // SaveSlot logged why; the rows stay in the open transaction.
        Engine::Debug::LogError(notSaved, this);
        _unsaved.insert(pivot.ShopId);
        return false;
    }
    // A return without an exception is not taken as success: the last result decides, and a
    // missing one counts as failure.
    const auto& result = SaveController::LastSaveResult();
    if (!result || !result->saved) {
        Engine::Debug::LogError(notSaved, this);
        _unsaved.insert(pivot.ShopId);
        return false;
    }
    return true;
}

std::string ShopController::GetPrice(const std::string& productId) const {
    auto billing = BillingService();
    if (!billing || productId.empty() || !billing->HasProduct(productId)) return {};
    return billing->GetInAppEntity(productId).priceString;
}

// Only the first row counts: its ItemName must give an id that the lootbox model knows. Null at
// any step reads as not a box in IsBox.
std::shared_ptr<Game::ILootbox> ShopController::TryGetLootboxBalance(
    const std::vector<std::shared_ptr<ShopBalance>>& rows) {
    if (rows.empty() || !rows.front()) return nullptr;
    std::int32_t id = -1;
    if (!Game::Constants::BalanceConverter::TryFindId(rows.front()->ItemName, id)) return nullptr;
    Game::LootboxController* lootboxes = Game::LootboxController::Instance();
    const Game::LootboxModel* model = lootboxes ? lootboxes->Model() : nullptr;
    return model ? model->GetEntity(id) : nullptr;
}

bool ShopController::IsBox(const std::vector<std::shared_ptr<ShopBalance>>& rows) {
    return !rows.empty() && TryGetLootboxBalance(rows) != nullptr;
}

// Only the first chance is read: 0 and 0.5 make a pack, 0.5 and 0 do not, and a single row never
// does.
bool ShopController::IsPack(const std::vector<std::shared_ptr<ShopBalance>>& rows) {
    return rows.size() >= 2 && rows.front() && rows.front()->Chance == 0.0f;
}

// Shown from the outside in, because the menu subscribes to purchases only when it is active in
// the hierarchy.
ShopMenuUIController* ShopController::SetActiveUIController() {
    Game::UI::GameUIManager* root = Game::UI::GameUIManager::Instance();
    if (!root) {
        Engine::Debug::LogWarning("[ShopController] No game screen root: the shop is not shown", this);
        return nullptr;
    }
    auto* canvas = root->SetActiveController<Game::UI::ShopCanvasUIController>();
    auto* panels = canvas ? canvas->PanelParent() : nullptr;
    if (!panels) {
        Engine::Debug::LogWarning("[ShopController] No shop canvas with its panels: the shop is not shown", this);
        return nullptr;
    }
    panels->SetActive(true);
    return panels->SetActiveController<ShopMenuUIController>();
}

ShopMenuUIController* ShopController::OpenTab(int tab) {
    OpenedTabs.push_back(tab);
    Engine::Debug::Log("[ShopController] Open the shop on tab " + std::to_string(tab), this);
    ShopMenuUIController* menu = SetActiveUIController();
    if (menu) menu->CreateSlots(tab);
    return menu;
}

void ShopController::OpenHardShop() { OpenTab(CoinsTab); }

void ShopController::OpenShopAdsSoft() {
    OpenHardShop();
    if (Dialogue::GameDialog* dialog = Dialogue::GameDialogInstance::Instance()) dialog->Clear();
}

// The null callback leaves the purchase to Buy. The panel is reached through the menu, so a shop
// that could not be shown ends in the warning.
void ShopController::OpenInventorySlotShop() {
    ShopMenuUIController* menu = OpenTab(ConsumableTab);
    ShopConfirmationUIController* panel = menu ? menu->ConfirmationUiController.Get() : nullptr;
    auto pivot = ShopModel()->GetPivot(InventorySlotShopId);
    if (panel && pivot)
        panel->AskConfirmation(pivot, nullptr);
    else
        Engine::Debug::LogWarning("[ShopController] No confirmation panel for " + std::to_string(InventorySlotShopId),
                                  this);
    if (Dialogue::GameDialog* dialog = Dialogue::GameDialogInstance::Instance()) dialog->Clear();
}
