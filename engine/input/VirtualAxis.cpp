/*
 * Pulls the axis value towards zero: strength 0.25 turns 0.8 into 0.6.
 */
#include "engine/input/VirtualAxis.h"

#include "engine/math/Mathf.h"

namespace Engine {

void VirtualAxis::Clear(float strength) { value_ = Mathf::Lerp(value_, 0.0f, Mathf::Clamp01(strength)); }

}  // namespace Engine
