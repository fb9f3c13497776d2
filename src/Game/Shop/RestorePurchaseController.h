#pragma once
// Turns ads off again when the current slot's purchase history holds one of the ad-free packs (1006,
// then 1009). Restore is private and nothing calls it: the step is present, not wired.
//
// - RestorePack(shopId): true when the slot's history has a row for the item; then ads are off
//   (AdvertiseController::Instance()->SetIsDisabled(true); an error line without the controller).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/types/TypeRegistry.h"

class ShopController;

class RestorePurchaseController : public Engine::Component {
public:
    static constexpr std::int32_t NoAdsShopId = 1006;
    static constexpr std::int32_t PremiumShopId = 1009;

    bool RestorePack(std::int32_t shopId);

private:
    friend struct RestorePurchaseAccess;  // tests run the unwired step
    static ShopController* Shop();
    void Restore();
};

ENGINE_TYPE(RestorePurchaseController, "RestorePurchaseController").Base<Engine::Component>();
