#pragma once
// What the shop hands out, by shop key: the fixed table from a grant row's ShopKey to its grant.
//
//   "NO_ADS"          ads off (AdvertiseController::SetIsDisabled(true))
//   "LOOTBOX", "ADD_ITEM", "ADS_ITEM"
//                     one item record of ItemName x ItemCount into the inbox
//   "INVENTORY_SLOT"  one more "SLOT" (the count is ignored), then the inventory is resized
//   "PREM_ACC"        the premium effect on the player, then ads off
//   "BUY_GOLD", "ADS_HARD"
//                     "HARD" + ItemCount (counts below 1 add nothing)
// Any other key grants nothing and logs nothing. A grant that reaches a missing controller logs an
// error and the rest of the pack is still applied.
//
// - Activate(row): a null row logs the warning "Not Added."; a row whose key is in the table logs
//   "[ShopManager] -> Activate: | True | " + its ItemName and runs the key's grant.
// - AddReward(pivot, rows): an empty pack logs the error "[ShopManager] -> Activate : No Actions
//   found" and goes on; every row is activated in order; then OnShopActivate(pivot) once, also after
//   an empty pack. Only AddReward raises it.
// - HasKey(key): the table has a grant for the key.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Shop/ShopBalance.h"
#include "Game/Shop/ShopPivot.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

class ShopController;

class ShopRewardsController {
public:
    static constexpr const char* COINS_ACTION_KEY = "BUY_GOLD";
    static constexpr const char* NO_ADS = "NO_ADS";
    static constexpr const char* ADD_ITEM = "ADD_ITEM";
    static constexpr const char* LOOTBOX = "LOOTBOX";
    static constexpr const char* ADS_ITEM = "ADS_ITEM";
    static constexpr const char* ADS_HARD = "ADS_HARD";
    static constexpr const char* INVENTORY_SLOT = "INVENTORY_SLOT";
    static constexpr const char* PREM_ACC = "PREM_ACC";

    explicit ShopRewardsController(ShopController* controller);
    // The key table's grants refer to this object.
    ShopRewardsController(const ShopRewardsController&) = delete;
    ShopRewardsController& operator=(const ShopRewardsController&) = delete;

    // Raised after a pack was applied, with its shop item.
    Engine::Event<const ShopPivot&> OnShopActivate;

    void Activate(const std::shared_ptr<ShopBalance>& row);
    void AddReward(const ShopPivot& pivot, const std::vector<std::shared_ptr<ShopBalance>>& rows);
    // Whether the key table grants anything for the key.
    bool HasKey(const std::string& key) const;

    // +1 "SLOT", then PlayerStorageSizeController::ResizeInventory (a warning when the size
    // controller is missing: the size follows at its next resize).
    void GrantInventorySlot();

private:
    void CreateDictionary();
    static void GrantItem(const ShopBalance& row);
    static void GrantCoins(const ShopBalance& row);
    static void DisableAds(const ShopBalance& row);
    static void GrantPremium(const ShopBalance& row);

    Engine::Ref<ShopController> _controller;
    // Key -> grant, in the table's order.
    std::vector<std::pair<std::string, std::function<void(const ShopBalance&)>>> _delegatesDictionary;
};
