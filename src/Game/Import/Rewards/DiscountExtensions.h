#pragma once
// Price rounding: three significant digits by cutting, never more than two decimals
// (12345 -> 12300, 4.999 -> 4.99, 0.567 -> 0.56). A value of 0 or less is answered unchanged.
#include "engine/text/Decimal.h"

class DiscountExtensions {
public:
    static Engine::Decimal SmartRound(const Engine::Decimal& value);
};
