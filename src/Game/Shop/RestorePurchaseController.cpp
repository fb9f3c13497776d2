/*
 * Looks for ad-free packs in the purchase history and disables ads through the ad controller for
 * each one found.
 */
#include "Game/Shop/RestorePurchaseController.h"

#include "Game/Shop/ShopController.h"
#include "Packages/Ads/AdvertiseController.h"
#include "engine/log/Debug.h"

ShopController* RestorePurchaseController::Shop() { return ShopController::Instance(); }

bool RestorePurchaseController::RestorePack(std::int32_t shopId) {
    ShopController* shop = Shop();
    std::shared_ptr<ShopHistoryData> row;
    // Without a shop controller a temporary model is asked; the shared pointer keeps the row valid
    // after it is gone.
    if (shop)
        row = shop->ShopModel()->GetHistoryData(shopId);
    else
        row = ::ShopModel().GetHistoryData(shopId);
    if (!row) return false;
    if (auto* ads = Packages::Ads::AdvertiseController::Instance())
        ads->SetIsDisabled(true);
    else
        Engine::Debug::LogError("[RestorePurchase] No AdvertiseController: ads are not turned off", this);
    return true;
}

// Either pack is enough, so both answers are ignored.
void RestorePurchaseController::Restore() {
    RestorePack(NoAdsShopId);
    RestorePack(PremiumShopId);
}
