#pragma once
#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// A value between a minimum and a maximum (rounded to whole numbers when asked).
class Slider : public Selectable {
public:
    float MinValue() const { return min_; }
    void SetMinValue(float v);
    float MaxValue() const { return max_; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool v);

    float Value() const { return value_; }
    // Clamped to the range (and rounded to the nearest whole number, halves to even, when whole
    // numbers are on); raises the changed list when the stored value changes. NaN is refused.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // 0..1 across the range (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float v);
    ResponseList<float>& OnValueChanged() { return onValueChanged_; }

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool whole_ = false;
    float value_ = 0.0f;
    ResponseList<float> onValueChanged_;
};

}  // namespace Engine
