#pragma once
// A settings asset around one ranged value, shared by reference between the components that show and
// change it. Replacing the value object is announced through OnMetricInitialized.
#include <memory>

#include "CommonCode/Patterns/RangedFloat/RangedFloatValue.h"
#include "engine/events/Event.h"

class SerializedMetric : public Patterns::RangedFloat::ILimitedValue<float>,
                         public Patterns::RangedFloat::ILimits<float> {
public:
    using RangedFloatValue = Patterns::RangedFloat::RangedFloatValue;

    SerializedMetric() = default;
    explicit SerializedMetric(std::shared_ptr<RangedFloatValue> metric);
    ~SerializedMetric() override = default;

    // The value object; a metric without one first gets the default 0..100 at 100 (no event).
    const std::shared_ptr<RangedFloatValue>& Metric();
    // Raises OnMetricInitialized when the object is not the one held before.
    void SetMetric(std::shared_ptr<RangedFloatValue> metric);

    // Forwarded to the value object. A metric left without one (a set-up fault) logs an error and
    // gets the default value object, so nothing fails and no write is lost.
    float Value() const override;
    void SetValue(float value) override;
    float Percents() const override;
    void SetPercents(float percents) override;
    float MinValue() const override;
    float MaxValue() const override;

    virtual void Initialize() {}

    Engine::Event<> OnMetricInitialized;

protected:
    RangedFloatValue& Forwarded() const;

    // Mutable so the forwarded reads can repair a missing value object.
    mutable std::shared_ptr<RangedFloatValue> _metric;
};

// A metric with a low mark: IsLow while its share of the range is strictly below LowPercents.
class SerializedAdvancedMetric : public SerializedMetric {
public:
    using SerializedMetric::SerializedMetric;

    bool IsLow() { return Metric()->Percents() < LowPercents; }

    float LowPercents = 0.0f;
};
