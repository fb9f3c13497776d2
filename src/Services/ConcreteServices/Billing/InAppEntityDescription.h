#pragma once
// One configured product of the catalogue asset.
#include <string>
#include <vector>

#include "Services/ConcreteServices/Billing/InAppType.h"
#include "Services/ConcreteServices/Billing/MarketPair.h"

namespace Services::ConcreteServices::Billing {

struct InAppEntityDescription {
    std::string InAppId;
    std::vector<MarketPair> MarketIds;
    InAppType Type = InAppType::Consumable;
    float PresetedPrice = 0.0f;    // shown before the store reports its own
    std::string PresetedCurrency;  // shown with the preset price

    // The Value of the first pair whose Key equals `key` exactly; InAppId when none does.
    std::string GetMarketId(const std::string& key) const {
        for (const MarketPair& pair : MarketIds)
            if (pair.Key == key) return pair.Value;
        return InAppId;
    }
};

}  // namespace Services::ConcreteServices::Billing
