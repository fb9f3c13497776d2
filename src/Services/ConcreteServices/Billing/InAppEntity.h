#pragma once
// The catalogue entry of one product: a value, copied on every read.
#include <string>

#include "Services/ConcreteServices/Billing/InAppType.h"
#include "engine/text/Decimal.h"

namespace Services::ConcreteServices::Billing {

struct InAppEntity {
    std::string id;                // the game's product id
    std::string storeSpecifiedId;  // the product's id in the current market's store
    Engine::Decimal price;         // in the store currency
    std::string priceString;       // as shown to the player
    InAppType inAppType = InAppType::Consumable;
    bool isAvailable = false;  // the store offers it now
    std::string localizedTitle;
    std::string localizedDescription;
    std::string currency;  // the currency code (or the preset currency text)
};

}  // namespace Services::ConcreteServices::Billing
