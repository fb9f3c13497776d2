#pragma once
// One metric shown as a bar and a percentage (the HUD's survival bars, the target panel's health).
//
// - While enabled it follows the linked metric: the bar is drawn at once and again on every change of
//   its value, and when the metric gets a new value object.
// - `SetTrackingMetric(metric)`: hides the indicator, links the metric, draws it and shows the
//   indicator. No metric is a caller's error: "[MetricUIIndicator] No metric to track" and nothing
//   changes.
// - Draw: the fill takes the share of the range; the text is that share x 100 rounded to the nearest
//   whole number (a half to the even one), as plain number text when `DisplayFormat` is empty, else
//   through it as argument 0.
#include <memory>
#include <string>

#include "CommonCode/Portable/UI/Views/Modules/FillDelayUIModule.h"
#include "CommonCode/Scriptable/Metrics/SerializedMetric.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Text.h"

namespace Game::UI {

class MetricUIIndicator : public Engine::Component {
public:
    MetricUIIndicator() = default;
    // Scene data only: a copy follows nothing until it is enabled.
    MetricUIIndicator(const MetricUIIndicator& other)
        : Engine::Component(other),
          _linkedMetric(other._linkedMetric),
          _dynamicFill(other._dynamicFill),
          _displayText(other._displayText),
          DisplayFormat(other.DisplayFormat) {}

    void SetTrackingMetric(std::shared_ptr<SerializedMetric> metric);
    const std::shared_ptr<SerializedMetric>& LinkedMetric() const { return _linkedMetric; }

    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }

    // Scene data.
    std::shared_ptr<SerializedMetric> _linkedMetric;
    Engine::Ref<Portable::UI::Views::Modules::FillDelayUIModule> _dynamicFill;
    Engine::Ref<Engine::Text> _displayText;
    std::string DisplayFormat = "{0}";

private:
    void Subscribe();
    void Unsubscribe();
    void Draw();

    // What the handlers are on.
    std::shared_ptr<SerializedMetric> followedMetric_;
    std::shared_ptr<Patterns::RangedFloat::RangedFloatValue> followed_;
    Engine::EventToken valueToken_;
    Engine::EventToken metricToken_;
};

}  // namespace Game::UI
