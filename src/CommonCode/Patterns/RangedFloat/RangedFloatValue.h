#pragma once
// A float kept inside its range that tells its listeners when it changes and when it lands on an end.
#include "CommonCode/Patterns/RangedFloat/RangedFloat.h"
#include "engine/events/Event.h"

namespace Patterns::RangedFloat {

class RangedFloatValue : public RangedFloat, public ILimitedValue<float> {
public:
    // Range 0..+infinity, value 0 (no events).
    RangedFloatValue() = default;
    // Stores the range, then sets the value through the clamping setter.
    RangedFloatValue(float minValue, float maxValue, float currentValue);

    // Clamps into the range; raises OnValueChange when the stored value changed, then OnBecomeMin or
    // OnBecomeMax when the value (as it stands after the change handlers) is on an end, every time.
    float Value() const override { return _currentValue; }
    void SetValue(float value) override;
    // Unclamped share of the range; the write goes through the clamping setter.
    float Percents() const override;
    void SetPercents(float percents) override;

    // Value = remainder of (value + delta) / max, with the sign of the dividend, then clamped.
    void AddUnclamped(float value);
    // Stores both ends without events, then sets the value.
    void SetValues(float minValue, float maxValue, float currentValue);

    // Direct access: no clamping, no events.
    float CurrentValue() const { return _currentValue; }
    void SetCurrentValue(float value) { _currentValue = value; }

    Engine::Event<RangedFloatValue&> OnValueChange;
    Engine::Event<> OnBecomeMax;
    Engine::Event<> OnBecomeMin;

protected:
    static const Engine::TypeRegistration registration_;
    float _currentValue = 0.0f;
};

}  // namespace Patterns::RangedFloat
