#pragma once
// One metric shown as a bar and a percentage (the HUD's survival bars, the target panel's health).
//
// - While enabled it follows the linked metric: the bar is drawn at once and again on every change of
//   its value, and when the metric gets a new value object. The first frame draws once and follows
//   again (the metric may have been linked after enabling).
// - `SetTrackingMetric(metric)`: stops following, links the metric, draws it and follows it (the
//   panel that holds the indicator shows and hides itself). No metric is a caller's error:
//   "[MetricUIIndicator] No metric to track" and nothing changes.
// - Draw: the fill takes the share of the range; the text is that share x 100 rounded to the nearest
//   whole number (a half to the even one), as plain number text when `DisplayFormat` is empty, else
//   through it as argument 0.
// - Low-value pulse (an advanced metric below its low mark, at most once per 2 x `_delay` of game
//   time): the fade image (else the fill's main image) is tinted `_fadeColor` at once, then fades
//   back to its own colour over `_delay` seconds of real time, alpha untouched.
#include <limits>
#include <memory>
#include <string>

#include "CommonCode/Portable/UI/Views/Modules/FillDelayUIModule.h"
#include "CommonCode/Scriptable/Metrics/SerializedMetric.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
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
          _fadeImage(other._fadeImage),
          _fadeColor(other._fadeColor),
          _delay(other._delay),
          DisplayFormat(other.DisplayFormat) {}

    void SetTrackingMetric(std::shared_ptr<SerializedMetric> metric);
    const std::shared_ptr<SerializedMetric>& LinkedMetric() const { return _linkedMetric; }

    void OnStart() override;
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }

    // Scene data.
    std::shared_ptr<SerializedMetric> _linkedMetric;
    Engine::Ref<Portable::UI::Views::Modules::FillDelayUIModule> _dynamicFill;
    Engine::Ref<Engine::Text> _displayText;
    Engine::Ref<Engine::Image> _fadeImage;
    Engine::Color _fadeColor{1.5f, 0.5f, 0.5f, 2.0f};
    float _delay = 2.0f;
    std::string DisplayFormat = "{0}";

    // Run time: the linked metric when it has a low mark, and the game time the next pulse may start.
    std::shared_ptr<SerializedAdvancedMetric> _linkedAdvancedMetric;
    float _timer = std::numeric_limits<float>::lowest();

private:
    void Subscribe();
    void Unsubscribe();
    void Draw();
    void Pulse();

    // What the handlers are on.
    std::shared_ptr<SerializedMetric> followedMetric_;
    std::shared_ptr<Patterns::RangedFloat::RangedFloatValue> followed_;
    Engine::EventToken valueToken_;
    Engine::EventToken metricToken_;
};

}  // namespace Game::UI
