#pragma once
// The game scene's shop logic: whether an item may be bought, taking the coins, the rewarded ad of a
// free item, starting a store purchase, granting (ShopRewardsController) and recording (ShopModel) a
// purchase, and opening the shop screen on a tab. Instance() is the controller of the loaded game
// scene (set when its object is created) and reads null once it is destroyed.
//
// Kinds: a store item has an InAppIndificator; otherwise Cost > 0 is paid in "HARD" coins and Cost 0
// is free for a rewarded ad.
// - CanBuy: no history row, or its time + Timer seconds strictly before the game time; and stock
//   left (MultipleBuy minus the purchases) above 0, or MultipleBuy -1. MultipleBuy 0 never.
// - Buy: refused silently by CanBuy, and while the item's ad is pending (one ad per item at a time).
//   Cost 0: ShowAds. Enough coins: Spend, OnProductBuy, ProcessInternalPurchase. Too few: the shop on
//   the coins tab and the tip "Recharge the balance to continue shopping." (3 s, priority 0) when the
//   tips manager exists.
// - ShowAds: the rewarded ad "Android_Rewarded"; only a Finished answer grants, and only when CanBuy
//   still holds then (else the warning "[ShopManager] <id> no longer available"). OnAdAnswered tells
//   every answer.
// - Purchase: CanBuy, OnPurchaseStarted(product id), the store's Purchase (fire-and-forget; its
//   grant comes later), then OnItemBought at once.
// - ProcessInternalPurchase: the grant rows through AddReward, the history row, then a save of the
//   current slot, so the rows are committed in the frame the coins left the wallet (the wallet's file
//   is written first). A save that does not commit logs "[ShopManager] Purchase of <id> not saved yet"
//   and the rows are written again with every later save (the history rows and the inbox's rows,
//   insert-or-replace: a failed commit rolls back what it held) until one is saved. Then OnItemBought.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Architecture/Core/Controller/ControllerMono.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Lootbox/Data/ILootbox.h"
#include "Game/Shop/ShopModel.h"
#include "Game/Shop/ShopPivot.h"
#include "Game/Shop/ShopRewardsController.h"
#include "Services/ConcreteServices/Advertisement/AdsData.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

class ShopMenuUIController;
namespace Services::ConcreteServices::Billing {
class BillingService;
}

class ShopController : public Architecture::Core::Controller::ControllerMono<> {
public:
    static constexpr int CoinsTab = 2;
    static constexpr int ConsumableTab = 3;
    static constexpr int InventorySlotShopId = 3005;
    static constexpr const char* RewardedPlacement = "Android_Rewarded";
    static constexpr int RewardedVideoType = 128;
    static constexpr const char* RechargeTip = "Recharge the balance to continue shopping.";

    static ShopController* Instance() { return instance_.Get(); }

    // The catalogue and history (the framework's Model() is the controller's empty model).
    std::shared_ptr<::ShopModel> ShopModel();
    // The grants by shop key, created on first use and kept.
    std::shared_ptr<::ShopRewardsController> ShopRewardsController();
    // The purchase service, or null.
    std::shared_ptr<Services::ConcreteServices::Billing::BillingService> BillingService() const;

    bool CanBuy(const ShopPivot& pivot);
    void Buy(const ShopPivot& pivot);
    void Purchase(const ShopPivot& pivot);
    void ProcessInternalPurchase(const ShopPivot& pivot);
    void ShowAds(const ShopPivot& pivot);
    // The store's price text of the product; empty while the store knows none.
    std::string GetPrice(const std::string& productId) const;

    static bool IsBox(const std::vector<std::shared_ptr<ShopBalance>>& rows);
    static bool IsPack(const std::vector<std::shared_ptr<ShopBalance>>& rows);
    static std::shared_ptr<Game::ILootbox> TryGetLootboxBalance(const std::vector<std::shared_ptr<ShopBalance>>& rows);

    // The shop canvas as the active screen, its panel parent, then the shop menu (null, logged, when
    // a step is missing).
    ShopMenuUIController* SetActiveUIController();
    // The shop on the coins tab (crafting calls it when coins lack); also closes an open dialog.
    void OpenShopAdsSoft();
    // The shop on the consumables tab for one more inventory slot; also closes an open dialog.
    void OpenInventorySlotShop();
    void ProcessSlotClick() {}

    // A save of the current slot after a grant: false (logged "[ShopManager] Purchase of <id> not saved
    // yet") when it did not commit; the item's history and the inbox are then written again with every
    // later save.
    bool SavePurchase(const ShopPivot& pivot);

    // The item's rewarded ad was asked for and has not answered yet.
    bool IsAdPending(std::int32_t shopId) const { return _pendingAds.count(shopId) > 0; }

    // The tabs the shop was asked to open, oldest first.
    std::vector<int> OpenedTabs;

    Engine::Event<const ShopPivot&> OnItemBought;
    // Every answer of a free item's ad, after its grant (if any).
    Engine::Event<const ShopPivot&, Services::ConcreteServices::Advertisement::AdsResult> OnAdAnswered;
    static inline Engine::Event<const ShopPivot&> OnProductBuy;
    static inline Engine::Event<const std::string&> OnPurchaseStarted;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenHardShop();
    ShopMenuUIController* OpenTab(int tab);
    void AdAnswered(const ShopPivot& pivot, Services::ConcreteServices::Advertisement::AdsResult result);
    // A save's owner step: the purchases whose save failed are written again.
    void WriteUnsaved(int slot);
    void SaveFinished(const Patterns::SaveSystems::SaveResult& result);

    static inline Engine::Ref<ShopController> instance_;
    std::shared_ptr<::ShopModel> _model;
    std::shared_ptr<::ShopRewardsController> _shopRewardsController;
    std::set<std::int32_t> _pendingAds;
    // Purchases not yet in a committed save.
    std::set<std::int32_t> _unsaved;
    Engine::EventToken saveToken_;
    Engine::EventToken resultToken_;
};

ENGINE_TYPE(ShopController, "ShopController").Implements<Architecture::Core::Controller::IController>();
