/*
 * Derives the purchase catalogue and the in-process store's offers from one product table, and
 * swaps that store in and out as the platform's current one. InstallStore hands the caller both
 * the new store and the one it replaced, and UninstallStore needs that same record to put the old
 * one back. In between, Summary combines the billing service's view with the store's own counters.
 */
#include "StoreSceneContent.h"

#include "Services/ConcreteServices/Billing/BillingService.h"
#include "Services/ConcreteServices/Billing/StoreBillingBehaviour.h"
#include "Services/Core/ServicesManager.h"
#include "Services/Core/ServicesManagerAccess.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"

namespace Content::Scenes {

namespace {
using Services::ConcreteServices::Billing::InAppType;

// The price is kept twice, as a float for the catalogue and as whole cents for the store's offer.
// Change both together: 4.99f belongs with 499.
struct SampleProduct {
    const char* id;
    InAppType type;
    float price;
    long long cents;
};
constexpr SampleProduct kProducts[] = {
    {"premium_account", InAppType::NonConsumable, 4.99f, 499},
    {"starter_pack", InAppType::NonConsumable, 2.99f, 299},
    {"explorer_pack", InAppType::NonConsumable, 2.99f, 299},
    {"coins_small", InAppType::Consumable, 0.99f, 99},
    {"coins_big", InAppType::Consumable, 4.99f, 499},
    // the offer rewards' products
    {"bundle1", InAppType::Consumable, 4.99f, 499},
    {"bundle2", InAppType::Consumable, 1.99f, 199},
    {"bundle3", InAppType::Consumable, 9.99f, 999},
};
// Catalogue and offers both build their ids here, so they match: "coins_small" becomes
// "com.isles.sample.coins_small" on either side.
std::string StoreId(const char* id) { return std::string("com.isles.sample.") + id; }

// Held weakly, so this reference does not keep the store alive; once the owners let go, lock()
// returns null and Summary stays empty.
std::weak_ptr<Platform::Store::ScriptedStore>& RunStore() {
    static std::weak_ptr<Platform::Store::ScriptedStore> store;
    return store;
}
}  // namespace

std::shared_ptr<Services::ConcreteServices::Billing::InAppConfiguration> StoreSceneContent::Configuration() {
    auto configuration = std::make_shared<Services::ConcreteServices::Billing::InAppConfiguration>();
    for (const SampleProduct& p : kProducts)
        configuration->Description().push_back({p.id, {{"GooglePlay", StoreId(p.id)}}, p.type, p.price, "$"});
    return configuration;
}

std::vector<Platform::Store::ScriptedStore::Offer> StoreSceneContent::Offers() {
    std::vector<Platform::Store::ScriptedStore::Offer> offers;
    for (const SampleProduct& p : kProducts) {
        // Built from the cents with two decimal places, so 499 becomes 4.99 without the rounding
        // of a float.
        const Engine::Decimal price(p.cents, 2);
        offers.push_back({StoreId(p.id), price, "$" + price.ToString(), "USD", true});
    }
    return offers;
}

StoreSceneContent::Installed StoreSceneContent::InstallStore(const std::string& answer, const std::string& folder) {
    using Script = Platform::Store::ScriptedStore::PurchaseScript;
    auto store = std::make_shared<Platform::Store::ScriptedStore>();
    store->SetOffers(Offers());
    // Delivery is the fallback: "complete" and any other text not matched below keep this script.
    Script script{Script::Answer::Deliver, 1};
    if (answer == "UserCancelled")
        script = {Script::Answer::Fail, 1, Platform::Store::PurchaseFailure::UserCancelled};
    else if (answer == "PaymentDeclined")
        script = {Script::Answer::Fail, 1, Platform::Store::PurchaseFailure::PaymentDeclined};
    else if (answer == "hold")
        script = {Script::Answer::Never};
    store->SetDefaultPurchase(script);
    // An empty folder name means no pending file at all. If the folder cannot be created, the
    // error is logged and the store is still installed, just without that file.
    if (!folder.empty()) {
        std::string error;
        if (!Engine::Files::DirectoryExists(folder) && !Engine::Files::CreateDirectory(folder, &error))
            Engine::Debug::LogError("[Store] Cannot create the store folder " + folder + ": " + error);
        else
            store->UsePendingFile(Engine::Paths::Join(folder, PendingFileName));
    }
    RunStore() = store;
    // SetCurrent gives back the store that was current before, which the record carries for
    // UninstallStore.
    return {store, Platform::Store::StorePlatform::SetCurrent(store)};
}

void StoreSceneContent::UninstallStore(const Installed& installed) {
    Platform::Store::StorePlatform::SetCurrent(installed.previous);
    RunStore().reset();
}

std::string StoreSceneContent::Summary() {
    auto* services = Services::Core::CurrentServicesManager();
    auto store = RunStore().lock();
    if (!services || !store) return {};
    auto billing = services->GetService<Services::ConcreteServices::Billing::BillingService>();
    if (!billing) return {};
    std::size_t products = 0;
    // The product count belongs to the store behaviour alone; with another behaviour the cast
    // yields null and the line reports 0 products.
    if (auto* behaviour =
            dynamic_cast<Services::ConcreteServices::Billing::StoreBillingBehaviour*>(&billing->Behaviour()))
        products = behaviour->StoreProductCount();
    const auto& counts = store->GetCounts();
    return std::string("  store: ") + (billing->IsConnected() ? "connected" : "not connected") + ", " +
           std::to_string(products) + " products; purchases " + std::to_string(counts.purchases) + " (" +
           std::to_string(counts.confirmed) + " completed, " + std::to_string(counts.failed) + " failed), " +
           std::to_string(store->Pending().size()) + " pending\n";
}

}  // namespace Content::Scenes
