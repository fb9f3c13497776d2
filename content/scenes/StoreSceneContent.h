#pragma once
// The sample game's store products and the store of a run:
// - Configuration(): the catalogue of the purchase service's settings, the eight store products (the
//   sample shop's five and the offer rewards' "bundle1" .. "bundle3") with their "GooglePlay" ids
//   "com.isles.sample.<id>" and preset prices.
// - InstallStore(answer, folder): the in-process store offering the same products in "USD", every
//   purchase answered as `answer` says ("complete": delivered a frame later; "UserCancelled",
//   "PaymentDeclined": failed so a frame later; "hold": never answered). Its unconfirmed purchases
//   are kept in `folder` (created when missing), so a purchase cut off by a crash is delivered at
//   the next start.
// - Summary(): "  store: connected, 8 products; purchases P (C completed, F failed), N pending\n"
//   while a services manager with the purchase service exists; else "".
#include <memory>
#include <string>

#include "Services/ConcreteServices/Billing/InAppConfiguration.h"
#include "platform/Store/ScriptedStore.h"

namespace Content::Scenes {

class StoreSceneContent {
public:
    static constexpr const char* PendingFileName = "pending-purchases.json";

    static std::shared_ptr<Services::ConcreteServices::Billing::InAppConfiguration> Configuration();
    static std::vector<Platform::Store::ScriptedStore::Offer> Offers();
    struct Installed {
        std::shared_ptr<Platform::Store::ScriptedStore> store;
        std::shared_ptr<Platform::Store::IStoreSdk> previous;
    };
    static Installed InstallStore(const std::string& answer, const std::string& folder);
    static void UninstallStore(const Installed& installed);
    static std::string Summary();
};

}  // namespace Content::Scenes
