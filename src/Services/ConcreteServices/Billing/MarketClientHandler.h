#pragma once
// Converts the store's products into purchase records, one converter per store.
#include "Services/ConcreteServices/Billing/PurchaseData.h"
#include "platform/Store/StoreTypes.h"

namespace Services::ConcreteServices::Billing {

class MarketClientHandler {
public:
    virtual ~MarketClientHandler() = default;
    virtual PurchaseData HandleInApp(const Platform::Store::Product& product) = 0;
    // Asks the store to restore earlier purchases.
    virtual void Restore() = 0;
};

}  // namespace Services::ConcreteServices::Billing
