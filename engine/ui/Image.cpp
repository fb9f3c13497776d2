/*
 * Stores the fill amount clamped to 0..1, taking NaN as 0.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

void Image::SetFillAmount(float v) { fillAmount_ = std::isnan(v) ? 0.0f : Mathf::Clamp01(v); }

}  // namespace Engine
