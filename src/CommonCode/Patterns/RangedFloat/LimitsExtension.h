#pragma once
#include "CommonCode/Patterns/RangedFloat/Limits.h"

namespace Patterns::RangedFloat {

class LimitsExtension {
public:
    // Uniform between MinValue and MaxValue, both ends included (the engine's global source).
    static float RandomValue(const Limits<float>& limits);
};

}  // namespace Patterns::RangedFloat
