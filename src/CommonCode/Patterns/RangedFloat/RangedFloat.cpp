/*
 * Registers both stored ends as serialized fields and implements the range test and the share.
 */
#include "CommonCode/Patterns/RangedFloat/RangedFloat.h"

#include "engine/math/Mathf.h"

namespace Patterns::RangedFloat {

const Engine::TypeRegistration RangedFloat::registration_ =
    Engine::TypeRegistry::Define<RangedFloat>("Patterns.RangedFloat.RangedFloat")
        .NonPublicField("_minValue", &RangedFloat::_minValue)
        .With(Engine::SerializeFieldAttribute{})
        .NonPublicField("_maxValue", &RangedFloat::_maxValue)
        .With(Engine::SerializeFieldAttribute{});

// NaN fails both comparisons and so counts as contained.
bool RangedFloat::RangeContains(float value) const { return !(value < MinValue() || value > MaxValue()); }

// In 10..20, 12.5 gives 0.25 and 25 gives 1.
float RangedFloat::GetPercents(float value) const {
    return Engine::Mathf::Clamp01((value - MinValue()) / (MaxValue() - MinValue()));
}

}  // namespace Patterns::RangedFloat
