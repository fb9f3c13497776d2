#include "CommonCode/Patterns/RangedFloat/RangedFloatValue.h"

#include <cmath>

namespace Patterns::RangedFloat {

const Engine::TypeRegistration RangedFloatValue::registration_ =
    Engine::TypeRegistry::Define<RangedFloatValue>("Patterns.RangedFloat.RangedFloatValue")
        .Base<RangedFloat>()
        .NonPublicField("_currentValue", &RangedFloatValue::_currentValue)
        .With(Engine::SerializeFieldAttribute{});

RangedFloatValue::RangedFloatValue(float minValue, float maxValue, float currentValue)
    : RangedFloat(minValue, maxValue) {
    SetValue(currentValue);
}

void RangedFloatValue::SetValue(float value) {
    const float min = MinValue();
    const float max = MaxValue();
    float clamped = value;
    if (clamped < min) {
        clamped = min;
    } else if (clamped > max) {
        clamped = max;
    }
    // NaN != NaN: writing NaN over NaN still counts as a change, as a plain inequality test does.
    if (clamped != _currentValue) {
        _currentValue = clamped;
        OnValueChange.Raise(*this);
    }
    // A change handler may have written the value anew: test what is stored now.
    if (_currentValue == MinValue()) {
        OnBecomeMin.Raise();
    } else if (_currentValue == MaxValue()) {
        OnBecomeMax.Raise();
    }
}

float RangedFloatValue::Percents() const { return (_currentValue - MinValue()) / (MaxValue() - MinValue()); }

void RangedFloatValue::SetPercents(float percents) { SetValue(MinValue() + (MaxValue() - MinValue()) * percents); }

void RangedFloatValue::AddUnclamped(float value) { SetValue(std::fmod(_currentValue + value, MaxValue())); }

void RangedFloatValue::SetValues(float minValue, float maxValue, float currentValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    SetValue(currentValue);
}

}  // namespace Patterns::RangedFloat
