#pragma once
#include <string>

namespace Services::ConcreteServices::Billing {

// A store-specific product id by market key ("GooglePlay").
struct MarketPair {
    std::string Key;
    std::string Value;
};

}  // namespace Services::ConcreteServices::Billing
