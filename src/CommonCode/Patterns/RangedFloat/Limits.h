/*
 * Declares interfaces only, with no state. ILimits reads the two ends; Limits adds setters, a
 * containment test and the share of a given value; LimitsValue joins that to the current value of
 * ILimitedValue.
 */
#pragma once
// Contracts of a bounded number: its ends, and a current value with its share of the range.
namespace Patterns::RangedFloat {

template <class T>
class ILimits {
public:
    virtual ~ILimits() = default;
    virtual T MinValue() const = 0;
    virtual T MaxValue() const = 0;
};

template <class T>
class ILimitedValue {
public:
    virtual ~ILimitedValue() = default;
    virtual T Value() const = 0;
    virtual void SetValue(T value) = 0;
    // A fraction, not 0 to 100: in RangedFloatValue, 5 in the range 0..10 gives 0.5.
    virtual float Percents() const = 0;
    virtual void SetPercents(float percents) = 0;
};

template <class T>
class Limits : public ILimits<T> {
public:
    T MinValue() const override = 0;
    virtual void SetMinValue(T value) = 0;
    T MaxValue() const override = 0;
    virtual void SetMaxValue(T value) = 0;
    virtual bool RangeContains(T value) const = 0;
    // Takes the value to measure, while Percents() measures the stored one.
    virtual float GetPercents(T value) const = 0;
};

template <class T>
class LimitsValue : public Limits<T>, public ILimitedValue<T> {
public:
    T Value() const override = 0;
    void SetValue(T value) override = 0;
    float Percents() const override = 0;
    void SetPercents(float percents) override = 0;
};

}  // namespace Patterns::RangedFloat
