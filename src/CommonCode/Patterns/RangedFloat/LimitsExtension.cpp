/*
 * Draws through the virtual getters of Limits, so an overriding type's own ends apply.
 */
#include "CommonCode/Patterns/RangedFloat/LimitsExtension.h"

#include "engine/random/Random.h"

namespace Patterns::RangedFloat {

float LimitsExtension::RandomValue(const Limits<float>& limits) {
    return Engine::Random::Range(limits.MinValue(), limits.MaxValue());
}

}  // namespace Patterns::RangedFloat
