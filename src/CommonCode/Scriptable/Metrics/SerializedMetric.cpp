/*
 * Holds the value object and passes reads and writes through to it. Each access path fills an
 * empty holder with a fresh default, Metric() silently and Forwarded() with an error line. Only
 * SetMetric raises the event, so listeners do not hear of such a default.
 */
#include "CommonCode/Scriptable/Metrics/SerializedMetric.h"

#include "engine/log/Debug.h"

namespace {
std::shared_ptr<Patterns::RangedFloat::RangedFloatValue> DefaultMetric() {
    auto m = std::make_shared<Patterns::RangedFloat::RangedFloatValue>();
    m->SetMinValue(0.0f);
    m->SetMaxValue(100.0f);
    m->SetCurrentValue(100.0f);
    return m;
}
}  // namespace

// Nobody can have subscribed yet, so the event this may raise reaches no listener.
SerializedMetric::SerializedMetric(std::shared_ptr<RangedFloatValue> metric) { SetMetric(std::move(metric)); }

const std::shared_ptr<SerializedMetric::RangedFloatValue>& SerializedMetric::Metric() {
    if (!_metric) _metric = DefaultMetric();
    return _metric;
}

void SerializedMetric::SetMetric(std::shared_ptr<RangedFloatValue> metric) {
    // Compared before the move, which empties the parameter. The event follows the assignment, so
    // a listener that calls Metric() sees the new object.
    const bool changed = metric != _metric;
    _metric = std::move(metric);
    if (changed) OnMetricInitialized.Raise();
}

SerializedMetric::RangedFloatValue& SerializedMetric::Forwarded() const {
    if (!_metric) {
        Engine::Debug::LogError("[SerializedMetric] -> Metric Missing, using the default 0..100 value");
        // Stored, not just returned, so the error is logged once and later calls work on the same
        // object.
        _metric = DefaultMetric();
    }
    return *_metric;
}

float SerializedMetric::Value() const { return Forwarded().Value(); }
void SerializedMetric::SetValue(float value) { Forwarded().SetValue(value); }
float SerializedMetric::Percents() const { return Forwarded().Percents(); }
void SerializedMetric::SetPercents(float percents) { Forwarded().SetPercents(percents); }
float SerializedMetric::MinValue() const { return Forwarded().MinValue(); }
float SerializedMetric::MaxValue() const { return Forwarded().MaxValue(); }
