#pragma once
// What the shop hands out, by shop key. The key table holds the one grant the inventory needs so far:
// a bought inventory slot ("INVENTORY_SLOT": one more "SLOT" in the wallet, then the inventory is
// resized); any other key grants nothing and logs nothing.
//
// - Activate(row): a null row logs the warning "Not Added."; a row whose key is in the table logs
//   "[ShopManager] -> Activate: | True | " + its ItemName and runs the key's grant.
// - AddReward(pivot, rows): an empty pack logs the error "[ShopManager] -> Activate : No Actions
//   found" and goes on; every row is activated in order; then OnShopActivate(pivot), also after an
//   empty pack.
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
    static constexpr const char* INVENTORY_SLOT = "INVENTORY_SLOT";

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

    Engine::Ref<ShopController> _controller;
    std::map<std::string, std::function<void(const ShopBalance&)>> _delegatesDictionary;
};
