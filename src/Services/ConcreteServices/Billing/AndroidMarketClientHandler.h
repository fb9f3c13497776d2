#pragma once
// The converter for the Android store. The analytics id of a purchase is the store's order id read
// from the receipt: the 24 characters from the first "GPA." when it starts after the receipt's first
// character; otherwise (no "GPA.", "GPA." first, fewer than 24 characters left, a blank receipt or one
// above MaxSearchedReceipt bytes) the transaction id. The receipt comes from outside: nothing reads
// past it.
#include <functional>
#include <memory>
#include <string>

#include "Services/ConcreteServices/Billing/Lifecycle/IActivityLifecycleCallbacks.h"
#include "Services/ConcreteServices/Billing/MarketClientHandler.h"
#include "platform/Store/IStoreSdk.h"

namespace Services::ConcreteServices::Billing {

class AndroidMarketClientHandler : public MarketClientHandler,
                                   public std::enable_shared_from_this<AndroidMarketClientHandler> {
public:
    static constexpr std::size_t MaxSearchedReceipt = 64 * 1024;
    static constexpr std::size_t OrderIdLength = 24;

    explicit AndroidMarketClientHandler(const std::shared_ptr<Platform::Store::IStoreExtensionSource>& provider);

    PurchaseData HandleInApp(const Platform::Store::Product& product) override;
    void Restore() override;

    static std::string AnalyticsId(const std::string& receipt, const std::string& transactionId);

    // Raised when the store finished a restore; nothing assigns it.
    std::function<void(bool)> OnRestore;
    const std::shared_ptr<IActivityLifecycleCallbacks>& ActivityLifecycle() const {
        return _activityLifecycleCallbacks;
    }

private:
    std::shared_ptr<Platform::Store::IStoreExtensions> _storeExtensions;
    // Created and never registered.
    std::shared_ptr<IActivityLifecycleCallbacks> _activityLifecycleCallbacks;
};

}  // namespace Services::ConcreteServices::Billing
