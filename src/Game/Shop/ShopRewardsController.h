#pragma once
// What the shop hands out, by shop key. For now the one grant the inventory needs: a bought
// inventory slot ("INVENTORY_SLOT": one more "SLOT" in the wallet, then the inventory is resized).
#include "engine/core/Ref.h"

class ShopController;

class ShopRewardsController {
public:
    static constexpr const char* INVENTORY_SLOT = "INVENTORY_SLOT";

    explicit ShopRewardsController(ShopController* controller);

    // +1 "SLOT", then PlayerStorageSizeController::ResizeInventory (a warning when the size
    // controller is missing: the size follows at its next resize).
    void GrantInventorySlot();

private:
    Engine::Ref<ShopController> _controller;
};
