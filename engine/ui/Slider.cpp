/*
 * Routes value, limit and rounding changes through one setter that clamps, rounds, stores and then
 * notifies if asked.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"

namespace Engine {

float Slider::ClampValue(float v) const {
    // The limits may be reversed: with min 10 and max 2 the clamp still runs from 2 to 10.
    float lo = std::fmin(min_, max_), hi = std::fmax(min_, max_);
    v = Mathf::Clamp(v, lo, hi);
    if (whole_) v = Mathf::Round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    if (std::isnan(v)) {
        Debug::LogError("Slider.SetValue: NaN refused", this);
        return;
    }
    float nv = ClampValue(v);
    // Compared after clamping, so setting 5 on a 0..1 slider already at 1 raises nothing.
    if (nv == value_) return;
    value_ = nv;
    if (notify) onValueChanged_.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
}
void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}
void Slider::SetWholeNumbers(bool v) {
    whole_ = v;
    Set(value_, true);
}

float Slider::NormalizedValue() const {
    if (Mathf::Approximately(min_, max_)) return 0.0f;
    return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(min_, max_, v)); }

}  // namespace Engine
