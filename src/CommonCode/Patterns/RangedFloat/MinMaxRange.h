#pragma once
// A fixed float range attached to a field as an editor hint.
#include <string>

#include "CommonCode/Patterns/RangedFloat/Limits.h"

namespace Patterns::RangedFloat {

class MinMaxRange : public ILimits<float> {
public:
    MinMaxRange(float min, float max) : _minValue(min), _maxValue(max) {}

    float MinValue() const override { return _minValue; }
    float MaxValue() const override { return _maxValue; }
    // Uniform between the two, both ends included.
    float GetRandomValue() const;
    // "MinMaxRange: [MinValue = <min>; MaxValue = <max>]"
    std::string ToString() const;

private:
    float _minValue;
    float _maxValue;
};

}  // namespace Patterns::RangedFloat
