#pragma once
// A float range; both ends belong to it. The ends are stored as given (no check of their order).
#include <limits>

#include "CommonCode/Patterns/RangedFloat/Limits.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::RangedFloat {

class RangedFloat : public Limits<float> {
public:
    RangedFloat() = default;
    RangedFloat(float minValue, float maxValue) : _minValue(minValue), _maxValue(maxValue) {}

    float MinValue() const override { return _minValue; }
    void SetMinValue(float value) override { _minValue = value; }
    float MaxValue() const override { return _maxValue; }
    void SetMaxValue(float value) override { _maxValue = value; }

    // False only below the minimum or above the maximum.
    bool RangeContains(float value) const override;
    // (value - min) / (max - min), clamped to 0..1.
    float GetPercents(float value) const override;

protected:
    static const Engine::TypeRegistration registration_;
    float _minValue = 0.0f;
    float _maxValue = std::numeric_limits<float>::infinity();
};

}  // namespace Patterns::RangedFloat
