#include "Game/Import/Rewards/DiscountExtensions.h"

#include <algorithm>
#include <cmath>

Engine::Decimal DiscountExtensions::SmartRound(const Engine::Decimal& value) {
    // log10 of 0 or of a negative value has no exponent to cut at
    if (value <= Engine::Decimal()) return value;
    const int exponent = static_cast<int>(std::floor(std::log10(value.ToDouble())));
    const Engine::Decimal step = Engine::Decimal::PowerOfTen(std::max(-2, exponent - 2));
    return value - value % step;
}
