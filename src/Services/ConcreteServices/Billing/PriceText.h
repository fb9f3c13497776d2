#pragma once
// A price as shown to the player: the decimal's invariant text immediately followed by the currency
// text ("0.99" and "$" give "0.99$").
#include <string>

#include "engine/text/Decimal.h"

namespace Services::ConcreteServices::Billing {

inline std::string PriceText(const Engine::Decimal& price, const std::string& currency) {
    return price.ToString() + currency;
}

}  // namespace Services::ConcreteServices::Billing
