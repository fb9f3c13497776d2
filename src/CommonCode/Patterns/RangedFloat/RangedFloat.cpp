#include "CommonCode/Patterns/RangedFloat/RangedFloat.h"

#include "engine/math/Mathf.h"

namespace Patterns::RangedFloat {

bool RangedFloat::RangeContains(float value) const {
    return !(value < MinValue() || value > MaxValue());
}

float RangedFloat::GetPercents(float value) const {
    return Engine::Mathf::Clamp01((value - MinValue()) / (MaxValue() - MinValue()));
}

}  // namespace Patterns::RangedFloat
