/*
 * Supplies the random draw and the text form of a range whose ends are fixed at construction and
 * used in the order given.
 */
#include "CommonCode/Patterns/RangedFloat/MinMaxRange.h"

#include "engine/random/Random.h"
#include "engine/text/Invariant.h"

namespace Patterns::RangedFloat {

float MinMaxRange::GetRandomValue() const { return Engine::Random::Range(_minValue, _maxValue); }

std::string MinMaxRange::ToString() const {
    return "MinMaxRange: [MinValue = " + Engine::Invariant::FormatFloat(_minValue) +
           "; MaxValue = " + Engine::Invariant::FormatFloat(_maxValue) + "]";
}

}  // namespace Patterns::RangedFloat
