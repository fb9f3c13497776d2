/*
 * Redraws a bar and a percentage whenever the followed metric changes. Subscribe and Unsubscribe
 * move two handlers together, one on the value object and one on the metric that owns it. Draw
 * also triggers Pulse, so the low-value tint is driven by redraws and not by a timer of its own.
 */
#include "Game/UI/MetricUIIndicator.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/text/Format.h"
#include "engine/text/Invariant.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

ENGINE_TYPE(MetricUIIndicator, "Game.UI.MetricUIIndicator");

void MetricUIIndicator::SetTrackingMetric(std::shared_ptr<SerializedMetric> metric) {
    if (!metric) {
        Engine::Debug::LogError("[MetricUIIndicator] No metric to track", this);
        return;
    }
    Unsubscribe();
    _linkedMetric = std::move(metric);
    _linkedAdvancedMetric = std::dynamic_pointer_cast<SerializedAdvancedMetric>(_linkedMetric);
    Draw();
    // A disabled or hidden indicator is only drawn here; OnEnable attaches the handlers later.
    if (Enabled() && Owner()->ActiveInHierarchy()) Subscribe();
}

void MetricUIIndicator::OnStart() {
    // A metric linked as scene data never passed through SetTrackingMetric, so the low-mark view
    // of it is derived here.
    _linkedAdvancedMetric = std::dynamic_pointer_cast<SerializedAdvancedMetric>(_linkedMetric);
    Draw();
    Unsubscribe();
    Subscribe();
}

void MetricUIIndicator::Subscribe() {
    // Makes repeated calls harmless: OnEnable, OnStart and the metric's own event all lead here,
    // and handlers must not pile up.
    Unsubscribe();
    if (!_linkedMetric) return;
    Draw();
    followedMetric_ = _linkedMetric;
    // The value object is remembered because the metric may hold a different one by the time the
    // handler is removed.
    followed_ = _linkedMetric->Metric();
    valueToken_ = followed_->OnValueChange.Add(this, [this](Patterns::RangedFloat::RangedFloatValue&) { Draw(); });
    // Subscribing again moves the value handler from the old value object to the new one.
    metricToken_ = _linkedMetric->OnMetricInitialized.Add(this, [this] { Subscribe(); });
}

void MetricUIIndicator::Unsubscribe() {
    if (followed_) followed_->OnValueChange.Remove(valueToken_);
    if (followedMetric_) followedMetric_->OnMetricInitialized.Remove(metricToken_);
    followedMetric_.reset();
    followed_.reset();
    valueToken_ = {};
    metricToken_ = {};
}

void MetricUIIndicator::Draw() {
    if (!_linkedMetric) return;
    const float percents = _linkedMetric->Percents();
    if (auto* fill = _dynamicFill.Get()) {
        Pulse();
        fill->SetFill(percents);
    }
    if (auto* text = _displayText.Get()) {
        // A share of 0.125 gives 12.5 and shows 12, while 0.375 gives 37.5 and shows 38.
        const int p = Engine::Mathf::RoundToInt(percents * 100.0f);
        text->SetText(DisplayFormat.empty() ? Engine::Invariant::FormatInt(p) : Engine::Format(DisplayFormat, p));
    }
}

}  // namespace Game::UI

namespace Game::UI {

void MetricUIIndicator::Pulse() {
    if (!_linkedAdvancedMetric || !_linkedAdvancedMetric->IsLow()) return;
    const float now = Engine::Time::GameTime();
    // With a delay of 2, a pulse at 10 blocks others up to and including 14; the lowest-float
    // start value lets the first one through.
    if (now <= _timer) return;
    Engine::Image* image = _fadeImage.Get();
    if (!image)
        if (auto* fill = _dynamicFill.Get()) image = fill->MainImage();
    if (!image) return;
    _timer = now + 2.0f * _delay;
    // Saved because setting the tint also overwrites the alpha.
    const float alpha = image->RendererAlpha();
    image->SetRendererColor(_fadeColor);
    image->SetRendererAlpha(alpha);
    image->CrossFadeColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f), _delay, true, false);
}

}  // namespace Game::UI
