#pragma once
// The store-purchase SDK as the game calls it. Every listener call arrives on the main thread, the
// initialization's answer on a later frame than the call that started it. Listeners are held weakly:
// one that is gone is skipped.
//
// - StoreProductSetup: the products to register (id, type, store-specific id by store name).
// - IStoreSdk::Initialize(listener, builder): answers OnInitialized with a controller and an
//   extension provider, or OnInitializeFailed with a reason and a message.
// - IStoreControl: the reported products, starting a purchase, confirming a pending one.
// - IPurchaseListener::ProcessPurchase answers Complete (confirmed at once) or Pending (confirmed later
//   with ConfirmPending). A purchase never confirmed is delivered again after the next
//   initialization.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Store/StoreTypes.h"

namespace Platform::Store {

class StoreProductSetup {
public:
    struct Entry {
        std::string id;
        ProductType type = ProductType::Consumable;
        std::map<std::string, std::string> storeIds;  // store name -> store-specific id
    };
    static constexpr const char* StandardKind = "standard";

    static StoreProductSetup Create(std::string module = StandardKind) { return StoreProductSetup(std::move(module)); }
    // A product added twice keeps its first place and takes the later type and ids.
    StoreProductSetup& AddProduct(const std::string& id, ProductType type,
                                  std::map<std::string, std::string> storeIds) {
        for (Entry& e : products_)
            if (e.id == id) {
                e.type = type;
                e.storeIds = std::move(storeIds);
                return *this;
            }
        products_.push_back({id, type, std::move(storeIds)});
        return *this;
    }
    const std::vector<Entry>& Products() const { return products_; }
    const std::string& Module() const { return module_; }

private:
    explicit StoreProductSetup(std::string module) : module_(std::move(module)) {}
    std::string module_;
    std::vector<Entry> products_;
};

class IStoreControl {
public:
    virtual ~IStoreControl() = default;
    virtual std::vector<Product> Products() const = 0;  // in registration order
    virtual void StartPurchase(const std::string& productId) = 0;
    virtual void ConfirmPending(const Product& product) = 0;
};

// The store-specific extension: restoring earlier transactions.
class IStoreExtensions {
public:
    virtual ~IStoreExtensions() = default;
    virtual void RestoreEarlier(std::function<void(bool)> done) = 0;
};

class IStoreExtensionSource {
public:
    virtual ~IStoreExtensionSource() = default;
    virtual std::shared_ptr<IStoreExtensions> GetStoreExtensions() = 0;
};

class IPurchaseListener {
public:
    virtual ~IPurchaseListener() = default;
    virtual void OnInitialized(std::shared_ptr<IStoreControl> controller,
                               std::shared_ptr<IStoreExtensionSource> extensions) = 0;
    virtual void OnInitializeFailed(StoreStartFailure error, const std::string& message) = 0;
    virtual DeliveryAnswer ProcessPurchase(const Product& purchased) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailure failureReason) = 0;
};

class IStoreSdk {
public:
    virtual ~IStoreSdk() = default;
    virtual void Initialize(std::weak_ptr<IPurchaseListener> listener, const StoreProductSetup& builder) = 0;
};

}  // namespace Platform::Store
